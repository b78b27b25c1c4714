/*
 * Turns a tween's value into an event instead of writing it to an object.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Player.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Raises `onEvent` on every update of an animation's last stretch.
class TweenEventInvoke final : public tween::FromTo<float, SceneObject> {
public:
    Event<> onEvent;

    float Current() const override { return 0; }
    void SetCurrent(float value) override {
        // Compares the value, not the time: from 0 to 1 the event starts at 80 percent, but from 0
        // to 10 already at 8.
        if (value >= kLastStretch) onEvent.Raise();
    }
    void Preview(float factor) override {
        // A preview only logs, so listeners are not called.
        if (glm::mix(from, to, factor) >= kLastStretch) Log::Info("Raise Some Event");
    }

private:
    static constexpr float kLastStretch = 0.8f;
};

}  // namespace Corvane::Quarrow::Scripts::UI
