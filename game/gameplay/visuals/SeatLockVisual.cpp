/*
 * Shows a seat's lock with its count, and plays the key animation when the count runs out. The
 * running animation is held in _unlocking, so a restart or a Reset can cancel it.
 */
#include "game/gameplay/visuals/SeatLockVisual.h"

#include "engine/animation/Animator.h"
#include "engine/tasks/Waits.h"
#include "game/data/Database.h"
#include "game/gameplay/effects/VFXManager.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr std::string_view kKeyGroup = "KeyGroup";
constexpr auto kKeyTurnTime = 800ms;
constexpr Vec3 kPuffScale{1.25f};

}  // namespace

void SeatLockVisual::Init(int rotationY, int seatColor) {
    Reset();
    Show();
    Object().SetEulerAngles({0, rotationY, rotationY});
    _text = Object().GetComponentInChildren<ui::Text>();
    // The chains keep their own material; everything else takes the seat's colour.
    PaintRenderers(Object(), Database::Instance().GetSeatColorMaterial(seatColor), "Chain");
    _seatColor = seatColor;
}

// Needs an earlier Init, which finds the text. A count of 2 shows "2" with a puff; 0 blanks the
// text and starts the key.
void SeatLockVisual::UpdateLockCount(int lockCount) {
    PlayPuff();
    _text->SetText(lockCount > 0 ? std::to_string(lockCount) : "");
    if (lockCount > 0) return;
    // An older run left alive would hide the key group in the middle of the new one.
    _unlocking.Cancel();
    _unlocking = PlayUnlockAnimation();
}

void SeatLockVisual::Reset() {
    _unlocking.Cancel();
    if (const Ref<SceneObject> keyGroup = Object().Find(kKeyGroup)) keyGroup->SetActive(false);
    // Init calls Reset before it looks up the text, so on first use there is none yet.
    if (_text) _text->SetText("");
    Hide();
}

Task SeatLockVisual::PlayUnlockAnimation() {
    const Ref<SceneObject> keyGroup = Object().Find(kKeyGroup);
    if (!keyGroup) co_return;

    keyGroup->SetActive(true);
    PaintRenderers(*keyGroup, Database::Instance().GetSeatColorMaterial(_seatColor));
    if (const auto animator = keyGroup->GetComponentInChildren<animation::Animator>()) animator->Play("Key");
    co_await Delay(kKeyTurnTime);
    PlayPuff();
    // Only the key goes away here; the lock stays until CleanUp or Reset hides it.
    keyGroup->SetActive(false);
}

void SeatLockVisual::PlayPuff() const {
    const Ref<VFXManager> effects = VFXManager::Instance();
    if (effects) effects->PlayParticleAtPoint(effects->seatDisappearVFX, Object().Position(), kPuffScale);
}

}  // namespace Corvane::Quarrow::Scripts
