/*
 * Repeats a 1.1 second sweep of the shine followed by a 3 second rest, for as long as the object
 * is enabled.
 */
#include "game/ui/effects/SlashUIEffect.h"

#include "engine/ui/Tweens.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kSweepSeconds = 1.1f;
constexpr float kRestSeconds = 3;

}  // namespace

void SlashUIEffect::OnEnable() {
    // OnDisable can stop a sweep partway, so each enabling starts again from minDeltaX.
    whiteSlash->SetAnchoredPosition(_restPosition + Vec2(minDeltaX, 0));
    _whiteSlashTween =
        tween::Sequence(this)
            .Append(tween::AnchoredMoveX(whiteSlash, _restPosition.x + static_cast<float>(maxDeltaX), kSweepSeconds))
            .AppendInterval(kRestSeconds)
            .Loops(tween::kForever);
}

}  // namespace Corvane::Quarrow::Scripts::UI
