/*
 * Shows the settings popup, writes its switches to the player's data and carries out the deletion
 * of that data. Open prepares the title, the expanded part and the callback before it requests the
 * popup; each activation then picks the part for menu or level and refreshes the switches. Close
 * hands the callback on, unless a completed deletion has locked the panel until the app quits.
 */
#include "game/ui/settings/SettingsPanel.h"

#include "engine/tasks/Waits.h"
#include "game/data/player/PlayerData.h"
#include "game/flow/Global.h"
#include "game/flow/cloud/GameServer.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/ui/common/Panels.h"
#include "game/ui/common/ToastManager.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/hud/GameplayUI.h"
#include "game/ui/settings/WebLinks.h"
#include "platform/AppInfo.h"
#include "platform/Prefs.h"
#include "platform/Shell.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kQuitDelay = 2;

void Toast(std::string_view message) {
    ToastManager::Instance()->ShowToast(message);
}

// The setting is named by a pointer to member, so one function serves all three switches.
// Listeners are told after the write and so find the new value.
void Switch(bool PlayerData::* setting, bool isOn) {
    PlayerData& player = PlayerData::Current();
    player.*setting = isOn;
    player.InvokeSettingsChanged();
}

}  // namespace

void SettingsPanel::Fields(FieldTable& table) {
    UniversalPopup::Fields(table);
    ENGINE_FIELDS(table, inGamePanel, outMenuPanel, gameplayUI, sfxToggle1, sfxToggle2, musicToggle1, musicToggle2,
                  hapticToggle1, hapticToggle2, expandedContent, titleText, versionText);
}

void SettingsPanel::Open(bool expanded, std::function<void()> onClose, std::string_view title) {
    titleText->SetText(title);
    expanded ? ExpandPanel() : CollapsePanel();
    // Replaces whatever callback an earlier opening left behind.
    _onClose = std::move(onClose);
    universalUI->RequestShowPopup(this);
}

void SettingsPanel::OnEnable() {
    // Seats on the board are the sign that a level is in progress.
    const bool isInLevel = gameplayUI->puzzleBoardProcessor->seatsParent->ChildCount() > 0;
    inGamePanel->SetActive(isInLevel);
    outMenuPanel->SetActive(!isInLevel);

    const PlayerData& player = PlayerData::Current();
    // Both copies of each switch are set, so the part that is shown matches the saved settings.
    for (Ref<ToggleButton> toggle : {sfxToggle1, sfxToggle2}) toggle->SetState(player.sfxOn, false);
    for (Ref<ToggleButton> toggle : {musicToggle1, musicToggle2}) toggle->SetState(player.musicOn, false);
    for (Ref<ToggleButton> toggle : {hapticToggle1, hapticToggle2}) toggle->SetState(player.hapticOn, false);
}

void SettingsPanel::Start() {
    versionText->SetText("Ver." + platform::AppInfo::Get().version);
}

void SettingsPanel::Close() {
    if (!_canCloseSetting) return Toast("Please restart the game");
    // The exchange empties _onClose as it hands the callback over, so a second call cannot run it
    // again.
    ClosePanel(Object(), std::exchange(_onClose, {}));
}

void SettingsPanel::ToggleSFX(bool isOn) {
    Switch(&PlayerData::sfxOn, isOn);
}

void SettingsPanel::ToggleMusic(bool isOn) {
    Switch(&PlayerData::musicOn, isOn);
}

void SettingsPanel::ToggleHaptic(bool isOn) {
    Switch(&PlayerData::hapticOn, isOn);
}

void SettingsPanel::Community() {
    VisitCommunity(Object());
}

void SettingsPanel::PrivacyPolicy() {
    platform::Shell::Get().OpenUrl(WebLinks::Instance().privacyPolicyUrl);
}

// Leaves _onClose out of the closing, unlike Close.
void SettingsPanel::ReturnHome() {
    Global::Instance()->skipNoReturnMenu = true;
    gameplayUI->ReturnToMenu(false);
    ClosePanel(Object());
}

void SettingsPanel::DeleteCloudData() {
    // The expanded part stands for an opening from within a level, where deletion is refused.
    if (expandedContent->IsActiveSelf()) return Toast("Please return to Home first");
    // The device's data is touched only on success, so a failed request leaves the player as
    // before.
    GameServer::Instance()->DeleteUserProfile(
        {.owner = this,
         .onSuccess = [this](const std::string& /*reply*/) { OnCloudDataDeleted(); },
         .onError = [] { Toast("Failed to delete cloud data"); }});
}

// Runs once the server has confirmed. Memory and preferences are both cleared, the latter
// including the mark of the community visit. From then on the panel refuses to close, and the app
// quits after two seconds, which leaves time to read the toast.
void SettingsPanel::OnCloudDataDeleted() {
    PlayerData::Current().ResetDefault();
    Global::Instance()->bypassSavingThisSession = true;
    platform::Prefs::Get().DeleteAll();
    _canCloseSetting = false;
    Toast("Data deleted, plase restart the game");
    After(this, kQuitDelay, [] { platform::Shell::Get().Quit(); });
}

}  // namespace Corvane::Quarrow::Scripts::UI
