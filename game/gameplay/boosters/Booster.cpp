/*
 * Handles the shared start and end of a booster's use: Begin takes the hold, and either EndHold or
 * ResetBooster gives it up.
 */
#include "game/gameplay/boosters/Booster.h"

#include "game/data/Database.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "telemetry/tracker/QuarrowTracker.h"

namespace Corvane::Quarrow::Scripts {

void Booster::Begin(std::string_view trackedName, int index, Ref<IBoosterButton> button) {
    // Ends the routine of an earlier use before the new one takes over the button and the hold.
    _use.Renew();
    _button = button;
    _isHoldingLevel = true;
    _puzzlePlayer->Release();

    QuarrowTracker::TrackBooster(trackedName, 1, false, 0, true, false);
    PlayerData& player = Database::Instance().playerData;
    --player.boosterOwned.at(index);
    player.OnBoosterInfoChanged.Raise();
}

void Booster::EndHold() {
    _isHoldingLevel = false;
    _puzzlePlayer->FinishBoosterAnimation();
}

void Booster::ResetBooster() {
    _use.Renew();
    // The fill is cleared only if a hold was running, so repeated resets leave the button alone.
    if (std::exchange(_isHoldingLevel, false)) ShowFill(0, 0);
}

void Booster::ShowFill(float fillAmount, int secondsLeft) const {
    if (_button) _button->UpdateFill(fillAmount, secondsLeft);
}

}  // namespace Corvane::Quarrow::Scripts
