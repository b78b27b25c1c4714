/*
 * Shows a button once level, sessions and days all reach their minimums, and only then lets it
 * open by itself.
 */
#include "game/ui/home/HomeShortcutButton.h"

#include "engine/ui/controls/Button.h"
#include "game/data/player/PlayerData.h"

namespace Corvane::Quarrow::Scripts::UI {

void HomeShortcutButton::CheckButtonStatus() {
    const PlayerData& player = PlayerData::Current();
    const bool isReached = player.currentLevel >= minimumTrueLevelRequired &&
                           player.dayAndSession.sessionCount >= minimumSessionsRequired &&
                           player.dayAndSession.dayCount >= minimumDaysRequired;
    Object().SetActive(isReached);
    if (isReached) CheckForAutoOpen();
}

void HomeShortcutButton::Show() {
    // Goes through the click event, so it needs a Button on the same object.
    Object().GetComponent<ui::Button>()->onClick.Raise();
}

}  // namespace Corvane::Quarrow::Scripts::UI
