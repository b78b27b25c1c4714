/*
 * Scales the object between `startScale` and `endScale`, with an optional fade alongside. The
 * scale tween decides when showing or hiding is complete.
 */
#include "framework/ui/effects/UIZoom.h"

#include "engine/ui/Tweens.h"

namespace Norviks::Runtime::UI {

void UIZoom::ShowEffect() {
    UIEffect::ShowEffect();
    Object().SetLocalScale(startScale);
    ZoomTo(endScale, duration, delay).OnComplete([this] { FinishShowEffect(); });
    if (!useFade) return;
    // The fade runs on the canvas group, not on the object, so the kill in `ZoomTo` is aimed at
    // another target.
    tween::Kill(GetOrAddGroup());
    FadeIn(GetOrAddGroup(), duration, 0);
}

void UIZoom::HideEffect(Callback endCallback, float pDelay) {
    UIEffect::HideEffect({}, pDelay);
    ZoomTo(startScale, closeDuration, 0).OnComplete(std::move(endCallback));
    if (!useFade) return;
    tween::Kill(GetOrAddGroup());
    Timed(tween::Fade(GetOrAddGroup(), 0, closeDuration), 0);
}

tween::Tween UIZoom::ZoomTo(Vec3 scale, float seconds, float startDelay) const {
    // Clears the opposite zoom first, so that two tweens never pull the scale in different
    // directions.
    tween::Kill(Object());
    return Timed(tween::Scale(Object(), scale, seconds), startDelay).Ease(useCustomCurve ? curve : Ease::OutQuad);
}

void UIZoom::Fields(FieldTable& table) {
    UIEffect::Fields(table);
    ENGINE_FIELDS(table, startScale, endScale, useCustomCurve, useFade, curve, duration, delay, closeDuration);
}

}  // namespace Norviks::Runtime::UI
