/*
 * Animates the backdrop to 1 to cover the screen and to 0 to uncover it, then deactivates the
 * object once open.
 */
#include "game/ui/home/Curtain.h"

#include "engine/tween/Tweens.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kSeconds = 0.45f;

}  // namespace

void Curtain::Close() {
    Object().SetActive(true);
    MoveTo(1);
}

void Curtain::Open() {
    MoveTo(0);
}

void Curtain::MoveTo(float transition) {
    tween::Kill(this);
    // Starting from the current value lets a reversal at, say, 0.4 continue without a jump.
    tween::Value(this, backdrop->Transition(), transition, kSeconds,
                 [this](float now) { backdrop->SetTransition(now); })
        .Ease(Ease::Linear)
        .OnComplete([this, transition] { Object().SetActive(transition > 0); });
}

}  // namespace Corvane::Quarrow::Scripts::UI
