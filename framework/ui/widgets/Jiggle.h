#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::UI {

/// Pulses its object's scale, and puts it back exactly when stopped.
class Jiggle final : public Component {
public:
    float strength = 0.2f;
    /// Pulses a second.
    float frequency = 2;
    bool playOnEnable = true;
    bool loopJiggle = true;

    void StartJiggle();
    void StopJiggle();
    /// Restarts a pulse that is running.
    void SetJiggleParameters(float newStrength, float newFrequency);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, strength, frequency, playOnEnable, loopJiggle); }

private:
    void Awake() override { _originalScale = Object().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override { StopJiggle(); }

    std::optional<Vec3> _originalScale;
    tween::Tween _jiggleSequence;
};

}  // namespace Norviks::Runtime::UI
