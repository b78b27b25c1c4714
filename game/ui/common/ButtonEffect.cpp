/*
 * Answers a click on the button of the same object with the effects that are switched on. `Awake`
 * finds the button and subscribes; `OnClick` then starts each effect without waiting for another,
 * so tweens and the cooldown outlast the call.
 */
#include "game/ui/common/ButtonEffect.h"

#include "engine/tween/Tweens.h"
#include "framework/utils/Scheduler.h"
#include "game/gameplay/session/ISoundPlayer.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kHalfPunchSeconds = 0.1f;

}  // namespace

void ButtonEffect::Awake() {
    _button = Object().GetComponent<ui::Button>();
    _button->onClick.Add(this, &ButtonEffect::OnClick);
}

void ButtonEffect::OnClick() {
    if (useSfx) PlaySound(sfxName, Object().Position());
    if (useScaleEffect) Punch();
    if (useVibrationEffect) platform::Haptics::Get().Play(hapticType);
    if (useRotationEffect) Spin();
    if (useCooldown) CoolDown();
}

void ButtonEffect::Punch() {
    const Ref<SceneObject> object = Object();
    // Returns to a scale of 1, not to the one it had before, so the button should rest at 1. Down
    // and back take 0.2 seconds together.
    tween::Scale(object, scaleFactor, kHalfPunchSeconds).OnComplete([object] {
        tween::Scale(object, 1, kHalfPunchSeconds);
    });
}

void ButtonEffect::Spin() {
    // The angle is added to the present one: 30 with a `rotationAngle` of 360 gives 390. `Literal`
    // is needed for that, since 390 and 30 are the same heading and the shortest way would be no
    // turn.
    const Vec3 angles{0, 0, Object().EulerAngles().z + rotationAngle};
    tween::Rotate(Object(), angles, rotationDuration, tween::Turn::Literal);
}

void ButtonEffect::CoolDown() {
    _button->interactable = false;
    // The callback holds the button itself and not `this`, so it does not reach into the component
    // when the time is up.
    Norviks::Runtime::Utils::Scheduler::SetTimeout(
        _button, [button = _button] { button->interactable = true; }, cooldownDuration);
}

void ButtonEffect::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, useScaleEffect, useRotationEffect, useVibrationEffect, useCooldown, scaleFactor, rotationAngle,
                  rotationDuration, hapticType, cooldownDuration, useSfx, sfxName);
}

}  // namespace Corvane::Quarrow::Scripts::UI
