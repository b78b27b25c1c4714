/*
 * Adds a small turn every frame unless a pause is still counting down.
 */
#include "game/gameplay/effects/Rotate.h"

#include "engine/core/Time.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kPauseSeconds = 4;

}  // namespace

void Rotate::PauseAutoRotate() {
    // Set rather than added, so another call restarts the four seconds.
    _pauseTime = kPauseSeconds;
}

void Rotate::Update() {
    if (_pauseTime > 0) {
        _pauseTime -= Time::Delta();
        return;
    }
    const Quat turn = glm::angleAxis(glm::radians(speed * Time::Delta()), Normalized(axis));
    // Normalizing keeps rounding errors from building up over many frames.
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}

}  // namespace Corvane::Quarrow::Scripts
