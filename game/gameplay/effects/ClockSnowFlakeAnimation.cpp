/*
 * Plays one timed sequence each time the component is enabled: growth and spin start together
 * after 0.2 seconds, and the sparkles spread from 1.0 to 1.5 seconds.
 */
#include "game/gameplay/effects/ClockSnowFlakeAnimation.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr auto kStartDelay = 200ms;
constexpr float kGrowSeconds = 0.5f;
constexpr Vec3 kSpin{0, 0, 720};
constexpr float kSpinSeconds = 1;
constexpr float kSpreadScale = 4;
constexpr float kSpreadSeconds = 0.5f;
constexpr float kSpreadDelay = 0.3f;

}  // namespace

Task ClockSnowFlakeAnimation::Appear() {
    // Undoes what an earlier run left behind, namely inactive sparkles at scale 4.
    particle->SetActive(true);
    particle->SetLocalScale(1);
    Object().SetLocalScale(0);
    co_await Delay(kStartDelay);

    // Two full turns end in the starting pose, so the angles must be taken literally for any spin
    // to show.
    tween::LocalRotate(Object(), Object().LocalEulerAngles() + kSpin, kSpinSeconds, tween::Turn::Literal);
    const tween::Tween grow = tween::Scale(Object(), 1, kGrowSeconds);
    co_await grow;

    const tween::Tween spread = tween::Scale(particle, kSpreadScale, kSpreadSeconds).Delay(kSpreadDelay);
    co_await spread;
    particle->SetActive(false);
}

}  // namespace Corvane::Quarrow::Scripts
