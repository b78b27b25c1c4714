/*
 * Supplies the show and hide cycle that concrete effects build on. Enabling calls `ShowEffect`,
 * and `Close` hands `HideEffect` a callback that deactivates the object.
 */
#include "framework/ui/effects/UIEffect.h"

#include "engine/ui/Tweens.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Norviks::Runtime::UI {

// NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the callback
void UIEffect::HideEffect(Callback endCallback, float pDelay) {
    // Children get an empty callback and are not waited for. The callback below runs at once, so
    // animated overrides pass an empty one here and call theirs when their tween ends.
    for (const Ref<UIEffect>& child : childEffects) child->HideEffect({}, pDelay);
    if (endCallback) endCallback();
}

void UIEffect::Close(bool disable, float pDelay) {
    const auto finish = [this, disable] {
        if (disable) Object().SetActive(false);
    };
    HideEffect(finish, pDelay);
}

void UIEffect::Close(Callback endCallback) {
    // Holds a `Ref` and tests it after the callback, which may have destroyed the object.
    const auto finish = [object = Ref(Object()), endCallback = std::move(endCallback)] {
        if (endCallback) endCallback();
        if (object) object->SetActive(false);
    };
    HideEffect(finish, 0);
}

void UIEffect::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, childEffects, autoPlay, deltaTimeIndependent, forceRebuildLayout);
}

void UIEffect::OnEnable() {
    if (autoPlay) ShowEffect();
}

tween::Tween UIEffect::Timed(const tween::Tween& tween, float delay) const {
    return tween.Delay(delay).Unscaled(deltaTimeIndependent).BindTo(this);
}

tween::Tween UIEffect::FadeIn(ui::CanvasGroup& group, float seconds, float delay) const {
    // Set right away, so the object is invisible during the delay too.
    group.alpha = 0;
    return Timed(tween::Fade(group, 1, seconds), delay);
}

void UIEffect::RebuildLayout() {
    if (forceRebuildLayout) ui::LayoutGroup::RebuildAll(Object());
}

}  // namespace Norviks::Runtime::UI
