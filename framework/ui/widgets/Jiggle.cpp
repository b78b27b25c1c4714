/*
 * Builds a two-part scale sequence, out and back, and restores the scale recorded in `Awake` when
 * it stops.
 */
#include "framework/ui/widgets/Jiggle.h"

#include "engine/tween/Tweens.h"

namespace Norviks::Runtime::UI {

void Jiggle::StartJiggle() {
    // Comes before the scale is read, or a restart in mid-pulse would take the swollen size as its
    // resting size.
    StopJiggle();
    const Vec3 rest = Object().LocalScale();
    // A frequency of 2 gives 0.25 s each way; it must not be zero.
    const float half = 0.5f / frequency;
    _jiggleSequence = tween::Sequence(this)
                          .Append(tween::Scale(Object(), rest * (1 + strength), half).Ease(Ease::OutQuad))
                          .Append(tween::Scale(Object(), rest, half).Ease(Ease::InOutQuad))
                          .Loops(loopJiggle ? tween::kForever : 1);
}

void Jiggle::StopJiggle() {
    _jiggleSequence.Kill();
    if (_originalScale) Object().SetLocalScale(*_originalScale);
}

void Jiggle::SetJiggleParameters(float newStrength, float newFrequency) {
    strength = newStrength;
    frequency = newFrequency;
    if (_jiggleSequence.IsPlaying()) StartJiggle();
}

void Jiggle::OnEnable() {
    if (playOnEnable) StartJiggle();
}

}  // namespace Norviks::Runtime::UI
