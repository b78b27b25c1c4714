/*
 * Swaps a star's sprite and plays its hop as three parallel sequences for scale, tilt and
 * position.
 */
#include "game/ui/rating/StarRate.h"

#include "engine/tween/Tweens.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kSettleSeconds = 0.15f;

}  // namespace

void StarRate::SetState(const ui::Sprite& sprite, bool isOn) {
    SceneObject& star = Object();
    ui::Image& image = *star.GetComponent<ui::Image>();
    // A star that stays off keeps still, while a lit one hops again even if it was lit before.
    if (image.sprite == sprite && !isOn) return;
    image.sprite = sprite;

    // A hop may be cut short midway; the new one still lands correctly because it ends at
    // `_basePos`, not at the current position.
    tween::Kill(this);
    tween::Sequence(this).Append(tween::Scale(star, 0.5f, 0.05f)).Append(tween::Scale(star, 1, kSettleSeconds));
    tween::Sequence(this)
        .Append(tween::LocalRotate(star, {0, 0, 50}, 0.075f))
        .Append(tween::LocalRotate(star, {0, 0, 0}, kSettleSeconds));
    tween::Sequence(this)
        .Append(tween::LocalMove(star, _basePos + Vec3(0, -80, 0), 0.1f))
        .Append(tween::LocalMove(star, _basePos, kSettleSeconds));
}

}  // namespace Corvane::Quarrow::Scripts::UI
