/*
 * Moves a rectangle between its hidden and shown positions. Both directions share `SlideTo`, and
 * the optional fade takes half of the slide's time.
 */
#include "framework/ui/effects/UIHidableToEdge.h"

#include "engine/ui/Tweens.h"

namespace Norviks::Runtime::UI {

void UIHidableToEdge::ShowEffect() {
    UIEffect::ShowEffect();
    Rect().SetAnchoredPosition(hiddenPosition);
    SlideTo(shownPosition, delay);
    if (useFade) FadeIn(GetOrAddGroup(), duration / 2, delay);
}

void UIHidableToEdge::HideEffect(Callback endCallback, float pDelay) {
    UIEffect::HideEffect({}, pDelay);
    SlideTo(hiddenPosition, pDelay).OnComplete(std::move(endCallback));
    // The extra half makes fade and slide end together: with a duration of 0.4, the fade runs from
    // 0.2 to 0.4 seconds after the delay.
    if (useFade) Timed(tween::Fade(GetOrAddGroup(), 0, duration / 2), duration / 2 + pDelay);
}

tween::Tween UIHidableToEdge::SlideTo(Vec2 position, float startDelay) const {
    return Timed(tween::AnchoredMove(Rect(), position, duration), startDelay)
        .Ease(useCustomEase ? ease : Ease::OutQuad);
}

void UIHidableToEdge::Fields(FieldTable& table) {
    UIEffect::Fields(table);
    ENGINE_FIELDS(table, hiddenPosition, shownPosition, delay, duration, useFade, useCustomEase, ease);
}

}  // namespace Norviks::Runtime::UI
