#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "engine/tween/Timeline.h"

namespace engine::tween {

/// The handle of a tween, which plays by itself from the next frame on and ends with its target. It reads its start
/// value when its delay is over. Dropping the handle does not stop it, and an empty handle ignores every call.
///
/// A callback may use what outlives the target; for anything else, add `BindTo`.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// Out-quad unless set.
    Tween Ease(engine::Ease ease) const;
    Tween Delay(float seconds) const;
    /// `count` may be `kForever`.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// Plays on real time, also while game time stands still.
    Tween Unscaled(bool isUnscaled = true) const;
    Tween TimeScale(float scale) const;
    Tween Id(std::string id) const;
    /// Also ends the tween when `owner` goes.
    Tween BindTo(Owner owner) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const;
    /// Stops it where it is, without its completion callback.
    void Kill() const;
    /// Jumps to the end and calls back. An endless tween is killed instead.
    void Complete() const;

    /// Waits until the tween has completed or been killed.
    class Awaiter;
    Awaiter operator co_await() const;

private:
    friend class Sequence;

    template <class Member, class Value>
    Tween With(Member Timeline::* member, Value value) const;

    std::shared_ptr<Timeline> _timeline;
};

class Tween::Awaiter final : public Wait {
public:
    explicit Awaiter(Tween tween) : _tween(std::move(tween)) {}

    bool IsOver() override { return !_tween.IsPlaying(); }
    bool await_ready() { return IsOver(); }  // NOLINT(readability-identifier-naming)

private:
    Tween _tween;
};

/// Tweens and callbacks on one timeline. Set a tween up fully before adding it, and add all steps in the same frame.
class Sequence : public Tween {
public:
    explicit Sequence(Owner target);

    /// Starts when everything added so far has ended.
    Sequence& Append(const Tween& tween);
    /// Starts together with what was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    Sequence& AddStep(double start, const Tween& tween);

    double _lastAppendStart = 0;
};

/// The general form: `begin` runs when the tween starts, and returns what applies its progress from then on.
Tween Animate(Owner target, float seconds, std::function<Apply()> begin);

/// Hands `set` the values from `from` to `to`: floats, vectors or colours.
template <class T, class Setter>
Tween Value(Owner target, T from, T to, float seconds, Setter set) {
    return Animate(target, seconds, [=]() -> Apply {
        return [=](float progress) { set(progress == 1 ? to : T(from + (to - from) * progress)); };
    });
}

/// The same, from whatever `get` gives when the tween starts.
template <class T, class Getter, class Setter>
Tween To(Owner target, Getter get, Setter set, T to, float seconds) {
    return Animate(target, seconds, [=]() -> Apply {
        return [=, from = T(get())](float progress) { set(progress == 1 ? to : T(from + (to - from) * progress)); };
    });
}

/// Kills every tween of a target, also those inside a sequence, without completing them.
void Kill(Owner target);
void KillById(std::string_view id);
bool IsTweening(Owner target);

/// For the frame loop.
void Update();

}  // namespace engine::tween
