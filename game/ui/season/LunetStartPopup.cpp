/*
 * Starts the season for the player: fresh season data first, then the event, the pass panel and
 * the home buttons, and last the popup's own closing.
 */
#include "game/ui/season/LunetStartPopup.h"

#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "game/ui/common/Panels.h"
#include "game/ui/common/UniversalUI.h"

namespace Corvane::Quarrow::Scripts::UI {

void LunetStartPopup::Fields(FieldTable& table) {
    UniversalPopup::Fields(table);
    ENGINE_FIELDS(table, lunet, menuUI);
}

void LunetStartPopup::Open() {
    universalUI->RequestShowPopup(this);
}

void LunetStartPopup::StartTheLunet() {
    const platform::DateTime now = platform::DateTime::Now();
    PlayerData& player = PlayerData::Current();
    // The dates are copied from the configuration into the player's data as text. A missing one
    // becomes the present moment, read once so that both would agree.
    player.lunetData = {.userStartLunet = true,
                        .startDate = Configurations::LUNET_START_DATE().value_or(now).ToRoundTripText(),
                        .endDate = Configurations::LUNET_END_DATE().value_or(now).ToRoundTripText()};
    player.OnLunetInfoChanged.Raise();
    lunet->OpenWithTutorial();
    menuUI->CheckHomeShortCutButtonStatus();
    ClosePanel(Object());
}

}  // namespace Corvane::Quarrow::Scripts::UI
