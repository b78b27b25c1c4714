/*
 * Lists the collider with the current world while enabled; a flipped trigger flag calls for new
 * fixtures, whose collision mask depends on it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/World.h"

namespace engine::physics {

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger && IsActiveAndEnabled()) World::Current().Rebuild(*this);
}

void Collider::OnEnable() {
    World::Current().Add(*this);
}

void Collider::OnDisable() {
    World::Current().Remove(*this);
}

}  // namespace engine::physics
