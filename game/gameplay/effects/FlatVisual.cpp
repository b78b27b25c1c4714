/*
 * Eases toward the rounded cell of the followed object, copies its rotation directly, and destroys
 * its own object once there is nothing to follow.
 */
#include "game/gameplay/effects/FlatVisual.h"

#include "engine/core/Time.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kCatchUpPerSecond = 12;

}  // namespace

void FlatVisual::Fields(FieldTable& table) {
    table.AddOptional("parentTransform", parentTransform);
    ENGINE_FIELDS(table, puzzleBoardProcessor);
}

void FlatVisual::Update() {
    if (!parentTransform) return Destroy(Object());
    Object().SetRotation(parentTransform->Rotation());

    const Vec3 followed = parentTransform->LocalPosition();
    const Vec2 cell = puzzleBoardProcessor->GetRoundedPositionFromRandomWorldPosition(followed);
    // At 60 frames a second this covers a fifth of the remaining way per frame; the cap prevents
    // overshooting on frames longer than 1/12 second.
    const float share = std::min(Time::Delta() * kCatchUpPerSecond, 1.0f);
    Object().SetLocalPosition(glm::mix(Object().LocalPosition(), Vec3(cell.x, followed.y, cell.y), share));
}

}  // namespace Corvane::Quarrow::Scripts
