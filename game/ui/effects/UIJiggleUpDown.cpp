/*
 * Bobs the rectangle by adding a punch oscillation to the position stored at enabling.
 */
#include "game/ui/effects/UIJiggleUpDown.h"

#include "engine/tween/Oscillation.h"

namespace Corvane::Quarrow::Scripts::UI {

void UIJiggleUpDown::OnEnable() {
    _restPosition = Rect().AnchoredPosition();
    if (playWhenEnabled) StartJiggle();
}

void UIJiggleUpDown::StartJiggle() {
    // Ends any running tween first, so two never move the rectangle at once.
    StopJiggle();
    const auto punch = tween::Oscillation::Punch({0, amplitude, 0}, duration, vibrato, elasticity);
    const auto bob = [this, punch]() -> tween::Apply {
        // Adding to the stored position, not the current one, keeps repeated loops from drifting.
        return [this, punch](float progress) { Rect().SetAnchoredPosition(_restPosition + Vec2(punch.At(progress))); };
    };
    _jiggle = tween::Animate(this, duration, bob).Ease(Ease::Linear).Loops(loop ? tween::kForever : 1);
}

void UIJiggleUpDown::StopJiggle() {
    _jiggle.Kill();
    Rect().SetAnchoredPosition(_restPosition);
}

}  // namespace Corvane::Quarrow::Scripts::UI
