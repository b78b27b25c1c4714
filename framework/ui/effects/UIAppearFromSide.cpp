/*
 * Slides a rectangle horizontally through its resting place: with a resting x of 100 and `deltaX`
 * 1000 it enters from 1100 and leaves to -900.
 */
#include "framework/ui/effects/UIAppearFromSide.h"

#include "engine/ui/Tweens.h"

namespace Norviks::Runtime::UI {

void UIAppearFromSide::ShowEffect() {
    UIEffect::ShowEffect();
    FadeIn(GetOrAddGroup(), duration, delay);

    // `std::exchange` yields the old flag, so the resting place is read on the first show only,
    // before the shift below.
    if (!std::exchange(_originalPositionSet, true)) _originalPosition = Rect().AnchoredPosition();
    Rect().SetAnchoredPosition(Rect().AnchoredPosition() + Vec2(deltaX, 0));
    Timed(tween::AnchoredMoveX(Rect(), _originalPosition.x, duration), delay).OnComplete([this] {
        FinishShowEffect();
    });
}

void UIAppearFromSide::HideEffect(Callback endCallback, float pDelay) {
    UIEffect::HideEffect({}, pDelay);
    Timed(tween::Fade(GetOrAddGroup(), 0, duration), pDelay);
    Timed(tween::AnchoredMoveX(Rect(), _originalPosition.x - deltaX, duration), pDelay).OnComplete([this, endCallback] {
        if (endCallback) endCallback();
        // Without this the next show would start at -900 + 1000 = 100, already in place, and would
        // not slide.
        Rect().SetAnchoredPosition(_originalPosition);
    });
}

void UIAppearFromSide::Fields(FieldTable& table) {
    UIEffect::Fields(table);
    ENGINE_FIELDS(table, deltaX, duration, delay);
}

}  // namespace Norviks::Runtime::UI
