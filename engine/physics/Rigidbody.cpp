/*
 * Couples an object to a Box2D body that exists only while the component is enabled and not
 * kinematic. The body drives the object through Show, but an object that something else has moved
 * wins: FollowObject notices the difference and takes the body there first.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/World.h"

namespace engine::physics {

void Rigidbody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic || !IsActiveAndEnabled()) return;
    isKinematic ? OnDisable() : OnEnable();
}

Vec3 Rigidbody::Velocity() const {
    return _body ? Vec3(_body->GetLinearVelocity().x, 0, _body->GetLinearVelocity().y) : Vec3();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (_body) _body->SetLinearVelocity(ToBox2d(OnGround(velocity)));
}

void Rigidbody::OnEnable() {
    if (_isKinematic) return;
    _stepStart = _shown = GroundPosition();
    World::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    if (!_body) return;
    // Leaves the object at the end of the step, not at an interpolated spot, while the body still
    // exists to ask.
    Show(1);
    World::Current().Remove(*this);
}

void Rigidbody::Show(float fraction) {
    FollowObject();
    const Vec2 point = glm::mix(_stepStart, FromBox2d(_body->GetPosition()), _isInterpolated ? fraction : 1);
    Object().SetPosition({point.x, Object().Position().y, point.y});
    // Read back from the object, so that the exact comparison in FollowObject does not take
    // rounding for a move.
    _shown = GroundPosition();
}

void Rigidbody::FollowObject() {
    if (GroundPosition() == _shown) return;
    // Resetting the step's start too keeps a placed object from gliding over from its old spot.
    _stepStart = _shown = GroundPosition();
    _body->SetTransform(ToBox2d(_shown), 0);
}

Vec2 Rigidbody::GroundPosition() const {
    return OnGround(Object().Position());
}

}  // namespace engine::physics
