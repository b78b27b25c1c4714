/*
 * Keeps the home screen's season button up to date and opens the season's start or end popup when
 * one is due. While enabled, it listens for changes to the season data and redraws the time, the
 * progress and the unclaimed count, all worked out afresh from the config and the player's data.
 */
#include "game/ui/season/LunetShortcutButton.h"

#include "game/data/Database.h"
#include "game/ui/season/SeasonCalendar.h"
#include "game/ui/season/SeasonLadder.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

// A player at level 14 is not invited yet, one at level 15 is.
constexpr int kFirstSeasonLevel = 15;

}  // namespace

void LunetShortcutButton::Fields(FieldTable& table) {
    HomeShortcutButton::Fields(table);
    table.AddOptional("timeLeftText", timeLeftText);
    table.AddOptional("currentProgressImage", currentProgressImage);
    table.AddOptional("unclaimedCountText", unclaimedCountText);
    ENGINE_FIELDS(table, lunetPanel, lunetStartPanel, lunetEndPanel);
}

void LunetShortcutButton::OnEnable() {
    PlayerData::Current().OnLunetInfoChanged.Add(this, &LunetShortcutButton::RefreshUI);
    // Catches up with changes raised while the button was disabled and not listening.
    RefreshUI();
}

void LunetShortcutButton::OnDisable() {
    PlayerData::Current().OnLunetInfoChanged.RemoveAll(this);
}

void LunetShortcutButton::CheckButtonStatus() {
    HomeShortcutButton::CheckButtonStatus();
    // Runs after the base class's check and can only hide the button, never show it.
    if (!PlayerData::Current().lunetData.IsLunetActive()) Object().SetActive(false);
    if (Object().IsActiveSelf()) RefreshUI();
}

void LunetShortcutButton::CheckForAutoOpen() {
    const PlayerData& player = PlayerData::Current();
    const LunetData& progress = player.lunetData;
    // A season under way opens nothing until it stops being active, and then the end popup comes.
    // Players who have not started, or have already ended, go to the calendar check instead.
    if (progress.userStartLunet && !progress.userEndLunet) {
        if (!progress.IsLunetActive()) lunetEndPanel->Open();
    } else if (SeasonCalendar::IsRunning() && player.currentLevel >= kFirstSeasonLevel) {
        lunetStartPanel->Open();
    }
}

void LunetShortcutButton::RefreshUI() {
    const Database& database = Database::Instance();
    // Without stages there is nothing to measure, so the texts and the image stay as they were.
    if (database.lunetConfig.stages.empty()) return;
    UpdateTimeLeft();
    UpdateProgress(database.lunetConfig, database.playerData);
    UpdateUnclaimed(database.lunetConfig, database.playerData);
}

void LunetShortcutButton::UpdateTimeLeft() {
    if (timeLeftText) timeLeftText->SetText(SeasonCalendar::TimeLeftText());
}

void LunetShortcutButton::UpdateProgress(const LunetConfig& config, const PlayerData& player) {
    if (currentProgressImage)
        currentProgressImage->fillAmount = SeasonLadder(config, player.lunetData).ProgressToNextStage();
}

void LunetShortcutButton::UpdateUnclaimed(const LunetConfig& config, const PlayerData& player) {
    if (!unclaimedCountText) return;
    const int count = SeasonLadder(config, player.lunetData).UnclaimedCount();
    unclaimedCountText->SetNumber(count);
    unclaimedCountText->Object().Parent()->SetActive(count > 0);
}

}  // namespace Corvane::Quarrow::Scripts::UI
