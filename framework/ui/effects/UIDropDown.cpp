/*
 * Starts the rectangle `offsetY` away from the position that `Awake` recorded, and lets it bounce
 * back there.
 */
#include "framework/ui/effects/UIDropDown.h"

#include "engine/ui/Tweens.h"

namespace Norviks::Runtime::UI {

void UIDropDown::Awake() {
    if (Object().GetComponent<ui::Rect>()) _originalAnchoredPosition = Rect().AnchoredPosition();
}

void UIDropDown::ShowEffect() {
    UIEffect::ShowEffect();
    if (!Object().GetComponent<ui::Rect>()) return;
    // Counts from the recorded position, not the current one, so repeated shows do not drift: y 20
    // starts at 170 each time.
    Rect().SetAnchoredPosition(_originalAnchoredPosition + Vec2(0, offsetY));
    tween::AnchoredMove(Rect(), _originalAnchoredPosition, duration).Delay(delay).Ease(Ease::OutBounce);
}

void UIDropDown::Fields(FieldTable& table) {
    UIEffect::Fields(table);
    ENGINE_FIELDS(table, offsetY, duration, delay);
}

}  // namespace Norviks::Runtime::UI
