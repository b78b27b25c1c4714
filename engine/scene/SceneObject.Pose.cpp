/*
 * Computes poses from a local position, rotation and scale, with the world matrix cached until
 * something above or at the object changes. Setters mark the subtree stale, and `LocalToWorld`
 * rebuilds on demand, parents first. Conversions from world to local space replace near-zero
 * scales by 1, so they never divide by a collapsed axis.
 */
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kCollapsedScale = 1e-5f;

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// Works per axis: (0, 2, -3) becomes (1, 2, -3).
Vec3 Uncollapsed(Vec3 scale) {
    return glm::mix(scale, Vec3(1), glm::lessThan(glm::abs(scale), Vec3(kCollapsedScale)));
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidatePose();
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::WorldScale() const {
    const glm::mat3 axes(LocalToWorld());
    // Lengths lose the sign, so an unrotated scale of -2 reads as 2 here.
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

const Mat4& SceneObject::LocalToWorld() const {
    if (_isPoseStale) {
        _localToWorld = Compose(_localPosition, _localRotation, _localScale);
        // Asking the parent refreshes it first, so a fresh object never has a stale ancestor;
        // `InvalidatePose` relies on that.
        if (_parent) _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _isPoseStale = false;
        ++_poseVersion;
    }
    return _localToWorld;
}

// Undoes the ancestors' poses from the top down, then this one. Under an unrotated top-level
// parent at x = 10 with scale 2, world x = 14 becomes 2 for the parent.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return glm::conjugate(_localRotation) * (inParent - _localPosition) / Uncollapsed(_localScale);
}

std::uint32_t SceneObject::PoseVersion() const {
    // Brings the matrix up to date first, so that a pending change is counted in the version.
    LocalToWorld();
    return _poseVersion;
}

// Must run while `_parent` is still the old parent, and reads the old world pose before
// overwriting local values. Projecting the columns onto the new axes keeps a scale's sign but
// drops any shear. The caller's `MoveUnder` then invalidates the cached matrix.
void SceneObject::KeepWorldPoseUnder(const SceneObject& parent) {
    const Mat4 world = _parent->UncollapsedLocalToWorld() * Compose(_localPosition, _localRotation, _localScale);
    const Mat4 local = glm::inverse(parent.UncollapsedLocalToWorld()) * world;
    _localRotation = glm::normalize(glm::conjugate(parent.Rotation()) * Rotation());
    _localPosition = Vec3(local[3]);
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis) _localScale[axis] = glm::dot(axes[axis], Vec3(local[axis]));
}

Mat4 SceneObject::UncollapsedLocalToWorld() const {
    const Mat4 local = Compose(_localPosition, _localRotation, Uncollapsed(_localScale));
    return _parent ? _parent->UncollapsedLocalToWorld() * local : local;
}

void SceneObject::InvalidatePose() {
    // A stale object has only stale descendants, so the walk can stop here.
    if (std::exchange(_isPoseStale, true)) return;
    for (SceneObject& child : Children()) child.InvalidatePose();
}

}  // namespace engine
