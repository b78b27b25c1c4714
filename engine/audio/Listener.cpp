/*
 * Turns world points into the space of the listener enabled last, undoing its position and then
 * its rotation. While that one is inactive, points pass unchanged.
 */
#include "engine/audio/Listener.h"

#include "engine/core/PerRun.h"

namespace engine::audio {
namespace {

PerRun<Ref<Listener>> current;

}  // namespace

Vec3 Listener::Locate(Vec3 worldPoint) {
    const Listener* listener = current->Get();
    if (!listener || !listener->IsActiveAndEnabled()) return worldPoint;
    return glm::inverse(listener->Object().Rotation()) * (worldPoint - listener->Object().Position());
}

void Listener::OnEnable() {
    *current = this;
}

}  // namespace engine::audio
