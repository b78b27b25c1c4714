#include "engine/tasks/Waits.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

/// Frame times are single precision, so their sum may fall a hair short of a delay that they fill exactly.
constexpr double kRoundingSlack = 1e-5;

double NowIn(TimeBase timeBase) {
    return timeBase == TimeBase::Game ? Time::Now() : Time::RealNow();
}

Task RunAfter(double seconds, std::function<void()> action, TimeBase timeBase) {
    co_await Delay(seconds, timeBase);
    if (action) action();
}

}  // namespace

Delay::Delay(double seconds, TimeBase timeBase) : _timeBase(timeBase), _end(NowIn(timeBase) + seconds) {}

bool Delay::IsOver() {
    return NowIn(_timeBase) + kRoundingSlack >= _end;
}

Task After(Owner owner, double seconds, std::function<void()> action, TimeBase timeBase) {
    return RunAfter(seconds, std::move(action), timeBase).BindTo(owner);
}

}  // namespace engine
