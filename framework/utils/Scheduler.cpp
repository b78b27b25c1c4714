/*
 * Builds timeouts and intervals as coroutines that wait, then act. The public functions start one
 * and bind it to its owner.
 */
#include "framework/utils/Scheduler.h"

#include "engine/core/Math.h"
#include "engine/tasks/Waits.h"

namespace Norviks::Runtime::Utils::Scheduler {
namespace {

Delay DelayOf(float seconds, bool ignoreTimeScale) {
    // Fractions are cut off: 0.0015 seconds wait 1 millisecond, and anything shorter than a
    // millisecond waits 0.
    const std::chrono::milliseconds time(TruncateToInt(seconds * 1000.0f));
    return Delay(time, ignoreTimeScale ? TimeBase::Real : TimeBase::Game);
}

Task SetTimeoutAsync(std::function<void()> action, float seconds, bool ignoreTimeScale) {
    co_await DelayOf(seconds, ignoreTimeScale);
    if (action) action();
}

Task SetIntervalAsync(std::function<void()> action, float seconds, bool ignoreTimeScale) {
    while (true) {
        // The wait restarts after the action returns, and an exception from the action leaves the
        // loop for good.
        co_await DelayOf(seconds, ignoreTimeScale);
        if (action) action();
    }
}

}  // namespace

Task SetTimeout(Owner owner, std::function<void()> action, float seconds, bool ignoreTimeScale) {
    return SetTimeoutAsync(std::move(action), seconds, ignoreTimeScale).BindTo(owner);
}

Task SetInterval(Owner owner, std::function<void()> action, float seconds, bool ignoreTimeScale) {
    return SetIntervalAsync(std::move(action), seconds, ignoreTimeScale).BindTo(owner);
}

}  // namespace Norviks::Runtime::Utils::Scheduler
