/*
 * Runs two tweens side by side, a fade on the popup's group and a scale on the inner panel. The
 * fade carries the completion callbacks.
 */
#include "framework/ui/effects/UIPanelEffect.h"

#include "engine/ui/Tweens.h"

namespace Norviks::Runtime::UI {
namespace {

constexpr float kHiddenScale = 0.8f;

}  // namespace

void UIPanelEffect::ShowEffect() {
    UIEffect::ShowEffect();
    // Stops a hide still in progress, whose tweens would work against the new ones.
    tween::Kill(Group());
    tween::Kill(panel->Object());

    _isHiding = false;
    Group().interactable = canInteractWhileFading;
    FadeIn(Group(), duration, delay).OnComplete([this] { FinishShowEffect(); });
    panel->Object().SetLocalScale(kHiddenScale);
    Timed(tween::Scale(panel->Object(), 1, duration), delay).Ease(Ease::OutBack);
}

void UIPanelEffect::FinishShowEffect() {
    UIEffect::FinishShowEffect();
    // A hide does not stop the show's fade, so this can run after the hide has begun and must not
    // make the popup interactable again.
    Group().interactable = !_isHiding;
}

void UIPanelEffect::HideEffect(Callback endCallback, float pDelay) {
    UIEffect::HideEffect({}, pDelay);
    _isHiding = true;
    Group().interactable = false;
    Timed(tween::Fade(Group(), 0, duration), pDelay).OnComplete(std::move(endCallback));
    Timed(tween::Scale(panel->Object(), kHiddenScale, duration), pDelay).Ease(Ease::InBack);
}

void UIPanelEffect::Fields(FieldTable& table) {
    UIEffect::Fields(table);
    ENGINE_FIELDS(table, panel, delay, duration, canInteractWhileFading);
}

}  // namespace Norviks::Runtime::UI
