/*
 * Moves the scene between the home screen, a level and the level editor by switching the menu, the
 * HUD object and, for some moves, the camera. LoadLevel builds the record of the player's current
 * level and hands it to GameManager. The bottom margin for the banner is set after the first
 * screen appears and again when the no-ads state changes.
 */
#include "game/flow/MenuManager.h"

#include "engine/tasks/Waits.h"
#include "engine/ui/Tweens.h"
#include "framework/ui/effects/UIEffect.h"
#include "game/data/Database.h"
#include "game/flow/GameManager.h"
#include "game/flow/Global.h"
#include "game/gameplay/effects/CameraManager.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr std::chrono::milliseconds kSceneSettles{600};
constexpr float kCoverFadeSeconds = 0.1f;
constexpr float kBannerHeight = 157;
constexpr int kLevelNumberSize = 70;

}  // namespace

void MenuManager::Awake() {
    PlayerData::Current().OnNoAdChanged.Add(this, &MenuManager::OnNoAdsChanged);
    ShowFirstScreen();
}

Task MenuManager::ShowFirstScreen() {
    co_await Delay(kSceneSettles);
    cameraManager->ShowBoardScreen(false, true);
    HudObject().SetActive(false);
    menuUI->Show();
    // The callback holds the cover itself and not the manager, and switches its object off only
    // after the fade has ended.
    tween::Fade(loadingPanel, 0, kCoverFadeSeconds).OnComplete([cover = loadingPanel] {
        cover->Object().SetActive(false);
    });
    AdjustUIRenderAreaWhenBannerVisible(Global::Instance()->bannerIsShowing);
}

void MenuManager::LoadLevel(std::string_view customLoadParameter) {
    menuUI->Hide();
    cameraManager->ShowBoardScreen(true, false);
    HudObject().SetActive(true);
    if (!customLoadParameter.empty()) return;

    const auto level = std::make_shared<LevelRuntimeData>();
    level->levelData = Database::Instance().GetLevelData(level->levelFileIndex);
    level->currentLevel = PlayerData::Current().currentLevel;
    gameManager->LoadLevel(level);
    // currentLevel counts from zero, so a player at 0 sees "Level 1".
    gameplayUI->UpdateLevelText(fmt::format("Level\n<size={}>{}", kLevelNumberSize, level->currentLevel + 1));
}

void MenuManager::OnReturnToMenu() {
    Global::Instance()->levelEditMode = false;
    menuUI->Show();
    // Leaves through the HUD's own effect, whereas ShowFirstScreen switches the object off
    // directly.
    HudObject().GetComponent<Norviks::Runtime::UI::UIEffect>()->Close();
}

void MenuManager::EnterLevelEditor() {
    menuUI->Hide();
    HudObject().SetActive(true);
    gameplayUI->OpenLevelEditorPanel();
    // Set before the editor loads, so code that asks LevelEditMode() during the load already gets
    // true.
    Global::Instance()->levelEditMode = true;
    gameManager->LoadLevelEditor();
}

void MenuManager::ExitLevelEditor() {
    // Also clears levelEditMode, so the flag is already false while the editor is unloaded.
    OnReturnToMenu();
    gameplayUI->CloseLevelEditorPanel();
    gameManager->UnloadLevelEditor();
}

void MenuManager::AdjustUIRenderAreaWhenBannerVisible(bool visible) {
    // Only the bottom edge moves, to 157 with a banner and 0 without; the left offset is kept.
    if (uIRenderArea) uIRenderArea->SetOffsetMin({uIRenderArea->OffsetMin().x, visible ? kBannerHeight : 0});
}

void MenuManager::OnNoAdsChanged() {
    const PlayerData& player = PlayerData::Current();
    AdjustUIRenderAreaWhenBannerVisible(!player.noAd && !player.skipAllAd);
}

SceneObject& MenuManager::HudObject() const {
    // ISessionHud gives no access to the scene object, so the reference must point to something
    // that is also a Component.
    return gameplayUI.As<Component>()->Object();
}

void MenuManager::Fields(FieldTable& table) {
    // May be left unset, which is why AdjustUIRenderAreaWhenBannerVisible tests it first.
    table.AddOptional("uIRenderArea", uIRenderArea);
    ENGINE_FIELDS(table, gameManager, menuUI, gameplayUI, loadingPanel, cameraManager);
}

}  // namespace Corvane::Quarrow::Scripts
