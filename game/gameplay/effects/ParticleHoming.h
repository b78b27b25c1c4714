#pragma once

#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Steers the particles of a system toward a target without changing their speed.
class ParticleHoming final : public Component {
public:
    void Fields(FieldTable& table) override;

    Ref<SceneObject> target;
    float rotationSpeed = 200;  ///< degrees a second
    animation::Curve<float> rotateSpeedChangeOverLifeTime{{0, 1}, {1, 1}};
    bool killOnReachTarget = false;
    float factorDelta = 1;
    float offsetRotation = 0;
    bool rotateAlongVelocity = false;
    Event<> onReachTargetEvent;
    Ref<render::ParticleSystem> particleSystem;
    bool overlayCanvas = false;

private:
    void Start() override;
    void LateUpdate() override;

    /// True when the particle has arrived.
    bool Steer(render::Particle& particle) const;
};

}  // namespace Corvane::Quarrow::Scripts
