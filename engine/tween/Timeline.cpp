#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Guard.h"

namespace engine::tween {
namespace {

/// Frame times are single precision, so their sum may fall a hair short of a duration that they fill exactly.
constexpr double kRoundingSlack = 1e-5;
constexpr double kBeforeStart = -1;

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, since it may replace itself
void Call(std::function<void()> callback) {
    if (callback) Guarded("a tween callback", callback);
}

}  // namespace

bool Timeline::IsAlive() const {
    return !_isKilled && target.IsAlive() && std::ranges::all_of(owners, &Owner::IsAlive);
}

double Timeline::Length() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Timeline::Seek(double time) {
    _time = time;
    if (!IsAlive()) return;
    if (time + kRoundingSlack < delay) return Rewind();

    const bool isAtEnd = time + kRoundingSlack >= Length();
    if (isAtEnd && _isComplete) return;
    _isComplete = false;
    _isShowing = true;
    if (!std::exchange(_hasStarted, true)) Start();
    ShowLoops(isAtEnd ? duration * loops : std::max(time - delay, 0.0));
    if (onUpdate && IsAlive()) Guarded("a tween callback", onUpdate);
    if (!isAtEnd || !IsAlive()) return;
    _isComplete = true;
    Call(onComplete);
}

void Timeline::Rewind() {
    if (!std::exchange(_isShowing, false)) return;
    _isComplete = false;
    _pass = 0;
    ShowPass(kBeforeStart);
}

void Timeline::Start() {
    Call(onStart);
    if (begin && IsAlive() && !Guarded("a tween", [this] { _apply = begin(); })) Kill();
}

void Timeline::ShowLoops(double played) {
    double pass = duration > 0 ? std::floor(played / duration) : 0;
    if (loops != kForever) pass = std::min(pass, loops - 1.0);
    const auto runsBackwards = [this](double index) { return loop == Loop::Yoyo && std::fmod(index, 2) != 0; };

    if (pass > _pass) {
        // The pass that was under way is played out first, so that none of its callbacks is lost.
        ShowPass(runsBackwards(_pass) ? 0 : duration);
        if (loop == Loop::Restart) ShowPass(kBeforeStart);
    }
    _pass = pass;
    const double time = played - pass * duration;
    ShowPass(runsBackwards(pass) ? duration - time : time);
}

void Timeline::ShowPass(double time) {
    if (_apply && IsAlive()) {
        const bool isAtEnd = time + kRoundingSlack >= duration;
        const float t = isAtEnd ? 1 : static_cast<float>(std::max(time, 0.0) / std::max(duration, kRoundingSlack));
        if (!Guarded("a tween", [&] { _apply(Evaluate(ease, t)); })) Kill();
    }
    // Going back, later steps are undone first, so that the earliest one leaves its start value.
    const bool goesBack = time < std::exchange(_passTime, time);
    for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
        const Step step = steps[goesBack ? steps.size() - 1 - i : i];
        step.timeline->Seek(time - step.start);
    }
}

}  // namespace engine::tween
