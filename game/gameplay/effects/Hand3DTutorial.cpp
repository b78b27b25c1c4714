/*
 * Two moves start each other on completion, giving an endless loop of 1.5 seconds: rest, move out,
 * move back.
 */
#include "game/gameplay/effects/Hand3DTutorial.h"

#include "engine/tween/Tweens.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kLegSeconds = 0.5f;
constexpr float kRestSeconds = 0.5f;

}  // namespace

void Hand3DTutorial::MoveToTargetLocation() {
    _currentTween = MoveBy(moveOffset).Delay(kRestSeconds).OnComplete([this] { MoveToOriginalLocation(); });
}

void Hand3DTutorial::MoveToOriginalLocation() {
    _currentTween = MoveBy(-moveOffset).OnComplete([this] { MoveToTargetLocation(); });
}

void Hand3DTutorial::OnEnable() {
    _currentTween.Kill();
    MoveToTargetLocation();
}

void Hand3DTutorial::OnDisable() {
    _currentTween.Kill();
    // Each leg starts from the current position, so a leg cut short would shift all later ones;
    // returning to the parent's origin prevents that.
    Object().SetLocalPosition({});
}

tween::Tween Hand3DTutorial::MoveBy(Vec3 offset) {
    return tween::Move(Object(), Object().Position() + offset, kLegSeconds).BindTo(this);
}

}  // namespace Corvane::Quarrow::Scripts
