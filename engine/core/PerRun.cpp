#include "engine/core/PerRun.h"

#include <vector>

namespace engine {
namespace {

struct LiveValue {
    void* holder;
    void (*reset)(void*);
};

std::vector<LiveValue>& LiveValues() {
    static std::vector<LiveValue> values;
    return values;
}

}  // namespace

void detail::RegisterPerRun(void* holder, void (*reset)(void*)) {
    LiveValues().push_back({holder, reset});
}

void ResetPerRunState() {
    // A destructor may make another value, so the list is read anew each time.
    while (!LiveValues().empty()) {
        const LiveValue latest = LiveValues().back();
        LiveValues().pop_back();
        latest.reset(latest.holder);
    }
}

}  // namespace engine
