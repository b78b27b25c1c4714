#pragma once

#include "engine/scene/SceneObject.h"

class b2Body;

namespace engine::physics {

/// Gathers the colliders at and below its object into one body. While kinematic, the body goes wherever its object
/// is put. Otherwise its velocity moves the object: level, unturned, without friction, and never through a collider.
class Rigidbody final : public Component {
public:
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// Shows the object between its last two steps, so that it moves evenly at any frame rate.
    void SetInterpolated(bool isInterpolated) { _isInterpolated = isInterpolated; }

    /// After a step, what the collisions left of it. Always zero while kinematic, and on the vertical axis.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);

    void Fields(FieldTable& table) override { table.AddComputed("isKinematic", _isKinematic); }

private:
    friend class World;

    void OnEnable() override;
    void OnDisable() override;

    /// Puts the object `fraction` of the way through the last step.
    void Show(float fraction);
    /// Moves the body after its object, when something else has placed that.
    void FollowObject();
    Vec2 GroundPosition() const;

    bool _isKinematic = true;
    bool _isInterpolated = false;
    b2Body* _body = nullptr;  // only while it is enabled and not kinematic
    Vec2 _stepStart;
    Vec2 _shown;
};

}  // namespace engine::physics
