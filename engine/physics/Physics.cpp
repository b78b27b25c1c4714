/*
 * Forwards to the current world, which holds the state that casts, layer rules and steps share.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/World.h"

namespace engine::physics {

std::optional<Hit> Raycast(Ray ray, float reach, LayerMask layers) {
    return World::Current().Cast(ray, 0, reach, layers);
}

std::optional<Hit> SphereCast(Ray ray, float radius, float reach, LayerMask layers) {
    // Flattened before the world normalises it, so a slanted direction still travels the full
    // reach along the ground, while a vertical one becomes zero and hits nothing.
    ray.direction.y = 0;
    return World::Current().Cast(ray, radius, reach, layers);
}

void SetLayersCollide(std::string_view first, std::string_view second, bool doCollide) {
    World::Current().SetLayersCollide(Layers::Index(first), Layers::Index(second), doCollide);
}

void IsolateLayer(std::string_view layer) {
    for (int other = 0; other < Layers::kMaxCount; ++other) {
        World::Current().SetLayersCollide(Layers::Index(layer), other, false);
    }
}

void SyncTransforms() {
    World::Current().Sync();
}

void BeginStep() {
    // Undoes the last frame's interpolation first, so that the sync and the fixed updates start
    // from where the bodies really are.
    World::Current().ShowBodies(1);
    World::Current().Sync();
}

void FinishStep() {
    World::Current().Step();
}

void Interpolate(float fraction) {
    World::Current().ShowBodies(fraction);
}

}  // namespace engine::physics
