/*
 * Swaps a sprite once the tween's value reaches `criticalValue`, and puts the earlier one back
 * below it.
 */
#include "game/ui/tweens/TweenSpriteRender.h"

namespace Corvane::Quarrow::Scripts::UI {

void TweenSpriteRender::OnEnterAnimation() {
    FromTo::OnEnterAnimation();
    if (sprite) cacheSprite = takesFromAtRunTime && target ? target->sprite : spriteFrom;
}

float TweenSpriteRender::Current() const {
    const bool isBeforeSwap = target && target->sprite != sprite;
    // Half a unit to either side, so `SetCurrent` would choose the same side again: around 0.5
    // this gives 0 before the swap and 1 after.
    return criticalValue + (isBeforeSwap ? -0.5f : 0.5f);
}

void TweenSpriteRender::SetCurrent(float value) {
    if (target) target->sprite = value >= criticalValue ? sprite : cacheSprite;
}

}  // namespace Corvane::Quarrow::Scripts::UI
