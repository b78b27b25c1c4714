#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

/// Something that a `Player` moves from its start, at factor 0, to its end, at 1. An ease may overshoot both.
class Animation {
public:
    virtual ~Animation() = default;

    /// Each time the player starts, before the first factor.
    virtual void OnEnterAnimation() {}
    virtual void Interpolate(float factor) = 0;
    /// The same for an author to look at, with no effect on the game.
    virtual void Preview(float factor) { Interpolate(factor); }
};

/// An animation of one value of a target, which may be missing.
template <class Value, class Target>
class FromTo : public Animation {
public:
    Ref<Target> target;
    Value from{};
    Value to{};
    /// Starts from the value that the target has at that moment.
    bool takesFromAtRunTime = false;

    virtual Value Current() const = 0;
    virtual void SetCurrent(Value value) = 0;

    void OnEnterAnimation() override {
        if (takesFromAtRunTime) from = Current();
    }
    void Interpolate(float factor) override { SetCurrent(from + (to - from) * factor); }
};

/// Plays its animations side by side on one timeline, until it ends or the component is disabled.
class Player final : public Component {
public:
    float duration = 1;
    engine::Ease ease = engine::Ease::Linear;
    /// May be `kForever`.
    int loops = 1;
    Loop loop = Loop::Restart;
    bool playsWhenEnabled = true;

    template <class T>
    T& Add() {
        return static_cast<T&>(*_animations.emplace_back(std::make_unique<T>()));
    }

    /// Starts over.
    void Play();
    void Stop() { _tween.Kill(); }
    /// Shows one moment of the animations without playing them.
    void Preview(float factor);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, duration, ease, loops, loop, playsWhenEnabled); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::vector<std::unique_ptr<Animation>> _animations;
    Tween _tween;
};

}  // namespace engine::tween
