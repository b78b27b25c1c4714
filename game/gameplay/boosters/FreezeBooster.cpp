/*
 * Freezes the level's timer by running two things side by side from ApplyBooster. The task
 * ResumeTimerAsync switches the freeze on and off, while a linear tween counts the button's fill
 * and the HUD text down through ShowTimeLeft. Both are tied to the same use, and _isActive tells
 * later calls that a freeze is under way.
 */
#include "game/gameplay/boosters/FreezeBooster.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "game/data/Configurations.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/VFXManager.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/session/ISoundPlayer.h"
#include "platform/Haptics.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr auto kOpeningPause = 1200ms;
// Just longer than the opening pause of 1.2 seconds, so the countdown starts moving once the
// freeze has begun.
constexpr float kFillDelay = 1.21f;
constexpr float kClockSeconds = 2;
constexpr float kFreezeSeconds = Configurations::FREEZE_BOOSTER_TIMER;

}  // namespace

void FreezeBooster::ApplyBooster(Ref<Seat> /*targetSeat*/, Ref<Settler> /*targetSettler*/, int index,
                                 Ref<IBoosterButton> button) {
    // This path skips Begin, so no second use starts, but the player object must still be told
    // that the booster's animation is over.
    if (_isActive) return _puzzlePlayer->FinishBoosterAnimation();

    Begin("Timer", index, button);
    ResumeTimerAsync().BindTo(_use);
    tween::Value(_use, 1.0f, 0.0f, kFreezeSeconds, [this](float fraction) { ShowTimeLeft(fraction); })
        .Ease(Ease::Linear)
        .Delay(kFillDelay);
}

void FreezeBooster::ResetBooster() {
    Booster::ResetBooster();
    // The flag is read and cleared in one step, so a reset without a running freeze leaves the
    // displays alone.
    if (std::exchange(_isActive, false)) ShowTimeLeft(0);
}

Task FreezeBooster::ResumeTimerAsync() {
    _isActive = true;
    PlaySound("booster_freeze", _puzzlePlayer->Object().Position());
    ShowClock();
    co_await Delay(kOpeningPause);

    // The hold ends after the opening pause, not after the freeze, so it does not last for the
    // whole countdown.
    EndHold();
    _puzzlePlayer->gameManager->SetFreezeTimer(true);
    platform::Haptics::Get().Play(platform::HapticType::SoftImpact);
    co_await Delay(kFreezeSeconds);

    _puzzlePlayer->gameManager->SetFreezeTimer(false);
    ShowTimeLeft(0);
    _isActive = false;
}

void FreezeBooster::ShowClock() const {
    // Under the camera the clock keeps the pose that its template gives it.
    const Ref<SceneObject> clock =
        Instantiate(VFXManager::Instance()->clockPrefab, _puzzleBoardProcessor->mainCamera->Object());
    After(clock, kClockSeconds, [clock] { Destroy(clock); });
}

void FreezeBooster::ShowTimeLeft(float fraction) const {
    // Rounded up, so 0 appears only when the time is used up: if a freeze lasted 10 seconds, a
    // fraction of 0.55 would show 6 and 0.01 would still show 1.
    const int seconds = TruncateToInt(std::ceil(fraction * kFreezeSeconds));
    ShowFill(fraction, seconds);
    _puzzlePlayer->gameManager->Hud().UpdateLevelFreezeTimerText(seconds, Configurations::FREEZE_BOOSTER_TIMER);
}

}  // namespace Corvane::Quarrow::Scripts
