/*
 * Moves the hand from start to end in an endless routine, which runs from enabling to disabling.
 */
#include "game/ui/tutorial/TutorialHandMoveUpDown.h"

#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kGlideSeconds = 1.5f;

}  // namespace

Task TutorialHandMoveUpDown::AnimateHand() {
    while (true) co_await MoveHand(startPosition->AnchoredPosition(), endPosition->AnchoredPosition(), kGlideSeconds);
}

Task TutorialHandMoveUpDown::MoveHand(Vec2 startPos, Vec2 endPos, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // Eases in and out: a quarter of the way through the time the hand has covered about 16
        // percent, and at half time 50. An `elapsed` beyond `duration` counts as 1.
        handImage->SetAnchoredPosition(glm::mix(startPos, endPos, glm::smoothstep(0.0f, duration, elapsed)));
        co_await NextFrame();
    }
    handImage->SetAnchoredPosition(endPos);
}

}  // namespace Corvane::Quarrow::Scripts::UI
