/*
 * Opens the developer tools and keeps in the platform preferences which of them to bring back.
 * Start registers the panel, restores the stored switches and then fills the options panel.
 * OpenDebugPanel, OpenLevelTools and ToggleFpsCounter write keys that RestoreSwitches reads at the
 * next start. Winning and losing look up the GameManager on each call and do nothing when there is
 * none.
 */
#include "tools/debug/Debugger.h"

#include "game/flow/GameManager.h"
#include "game/flow/Global.h"
#include "platform/Prefs.h"
#include "sdk/core/console/CanvasSdkDebugger.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr std::string_view kDebugEnabledKey = "DebugEnabled";
constexpr std::string_view kFpsCounterEnabledKey = "FPSCounterEnabled";
constexpr std::string_view kLevelToolEnabledKey = "LevelToolEnabled";
constexpr std::string_view kLockMenuReturnDisabledKey = "LockMenuReturnDisabled";

// Only a stored 1 counts as on; any other number is off.
bool IsOn(std::string_view key) {
    return platform::Prefs::Get().GetInt(key) == 1;
}

void Store(std::string_view key, bool isOn) {
    platform::Prefs::Get().SetInt(key, isOn ? 1 : 0);
}

}  // namespace

void Debugger::Start() {
    IDebugPanel::Register(this);
    RestoreSwitches();
    // The loop keeps the returned list alive until it ends, so its options can be moved out
    // instead of copied.
    for (OptionDefinition& option : OptionDefinitions()) optionsPanel->AddOption(std::move(option));
}

void Debugger::RestoreSwitches() {
    // Brings back the button alone; the options panel itself is not shown by this.
    if (IsOn(kDebugEnabledKey)) OpenQuickOpenButton();
    if (IsOn(kFpsCounterEnabledKey)) fpsCounter->SetActive(true);
    if (IsOn(kLevelToolEnabledKey)) menuUI->OpenLevelCheat();
    if (IsOn(kLockMenuReturnDisabledKey)) Scripts::Global::Instance()->lockMenuReturn = false;
}

void Debugger::OpenDebugPanel() {
    optionsPanel->Show();
    OpenQuickOpenButton();
    Store(kDebugEnabledKey, true);
}

// Swaps the options panel for the inspector. Nothing is stored, so a restart does not bring the
// inspector back.
void Debugger::OpenRuntimeHierarchyAndInspector() {
    optionsPanel->Hide();
    runtimeHierarchyAndInspector->SetActive(true);
}

void Debugger::OpenAdVisualizer() {
    Kivra::SdkDebugger::Show();
}

void Debugger::OpenLevelTools() {
    menuUI->OpenLevelCheat();
    Store(kLevelToolEnabledKey, true);
}

void Debugger::ToggleFpsCounter() {
    fpsCounter->SetActive(!fpsCounter->IsActiveSelf());
    // Stored after the flip and read from the object itself, so the preference matches what is on
    // the screen.
    Store(kFpsCounterEnabledKey, fpsCounter->IsActiveSelf());
}

void Debugger::WinLevel() {
    if (const Ref<GameManager> gameManager = Scenes::FindComponent<GameManager>()) gameManager->ForceWin();
}

void Debugger::LoseLevel() {
    if (const Ref<GameManager> gameManager = Scenes::FindComponent<GameManager>()) gameManager->ForceLose();
}

void Debugger::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, optionsPanel, runtimeHierarchyAndInspector, quickOpenButton, menuUI, fpsCounter);
}

}  // namespace Corvane::Quarrow::Scripts
