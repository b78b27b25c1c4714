/*
 * Fades the canvas group, and uses the end of the fade to finish showing or to call back after
 * hiding.
 */
#include "framework/ui/effects/UIFadeUp.h"

#include "engine/ui/Tweens.h"

namespace Norviks::Runtime::UI {

void UIFadeUp::ShowEffect() {
    UIEffect::ShowEffect();
    Group().interactable = canInteractWhileFading;
    FadeIn(Group(), duration, delay).OnComplete([this] { FinishShowEffect(); });
}

void UIFadeUp::FinishShowEffect() {
    UIEffect::FinishShowEffect();
    // Ends the block that `ShowEffect` sets up when `canInteractWhileFading` is false.
    Group().interactable = true;
}

void UIFadeUp::HideEffect(Callback endCallback, float pDelay) {
    UIEffect::HideEffect({}, pDelay);
    Timed(tween::Fade(Group(), 0, duration), pDelay).OnComplete(std::move(endCallback));
}

void UIFadeUp::Fields(FieldTable& table) {
    UIEffect::Fields(table);
    ENGINE_FIELDS(table, delay, duration, canInteractWhileFading);
}

}  // namespace Norviks::Runtime::UI
