#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/Collider.h"

/// Physics on a flat world: bodies slide on the ground plane, and only rays see the colliders in three dimensions.
namespace engine::physics {

/// Further than anything in a scene.
inline constexpr float kFar = 1000;

struct Hit {
    Ref<Collider> collider;
    float distance = 0;
    /// Where the ray, or the centre of the sphere, stopped.
    Vec3 point;
};

/// The nearest solid collider along a ray. Triggers are passed through, and so is a shape that the ray starts in.
std::optional<Hit> Raycast(Ray ray, float reach = kFar, LayerMask layers = kAllLayers);

/// The same for a sphere that travels level.
std::optional<Hit> SphereCast(Ray ray, float radius, float reach, LayerMask layers = kAllLayers);

/// All layers collide until told otherwise. Triggers follow the same rules.
void SetLayersCollide(std::string_view first, std::string_view second, bool doCollide);

/// Takes a layer out of all collisions, also with layers named later. Casts still see it.
void IsolateLayer(std::string_view layer);

/// Lets casts see objects where they now stand, without waiting for the next step.
void SyncTransforms();

/// For the frame loop: a step is `BeginStep`, the components' fixed updates, then `FinishStep`. After the last one of
/// a frame, `Interpolate` takes the part of a step that is left over.
void BeginStep();
void FinishStep();
void Interpolate(float fraction);

}  // namespace engine::physics
