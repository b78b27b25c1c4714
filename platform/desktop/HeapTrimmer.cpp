#include "platform/desktop/HeapTrimmer.h"

#include <malloc.h>

namespace platform::desktop {
namespace {

/// Larger than anything that a frame allocates and frees again, which would be paged in anew every time.
constexpr int kSmallestMappedBlock = 512 * 1024;
/// For the same reason the end of the heap is not given back at every `free`.
constexpr int kKeptAtHeapEnd = 4 * 1024 * 1024;
/// A trim takes most of a millisecond, so fewer than one frame in a hundred pays for one.
constexpr std::chrono::seconds kInterval{2};

}  // namespace

HeapTrimmer::HeapTrimmer() {
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptAtHeapEnd);
}

void HeapTrimmer::Update() {
    const auto now = std::chrono::steady_clock::now();
    if (now < _nextTrim) return;
    _nextTrim = now + kInterval;
    malloc_trim(0);
}

}  // namespace platform::desktop
