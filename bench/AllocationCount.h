#pragma once

#include <cstddef>

namespace bench {

/// How often the calling thread has used `new`. The graphics driver's threads have counts of their own.
std::size_t AllocationCount();

}  // namespace bench
