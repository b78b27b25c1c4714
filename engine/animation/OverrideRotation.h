#pragma once

#include "engine/scene/SceneObject.h"

namespace engine::animation {

/// A rig constraint that turns a joint by an angle which code chooses. Its object is a joint of its own, which no clip
/// drives, so the turn adds to whatever the joints above and below it are playing.
class OverrideRotation final : public Component {
public:
    /// `weight` is the share of the override that the joint follows.
    explicit OverrideRotation(float weight = 1) : _weight(weight) {}

    Vec3 Rotation() const { return _degrees; }

    void SetRotation(Vec3 eulerDegrees) {
        _degrees = eulerDegrees;
        Object().SetLocalRotation(glm::slerp(kNoRotation, FromEuler(eulerDegrees), _weight));
    }

private:
    float _weight;
    Vec3 _degrees;
};

}  // namespace engine::animation
