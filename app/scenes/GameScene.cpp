/*
 * Puts the game scene together. AddFrame makes the two managers, the board, the loading cover and
 * the canvases for screens and popups, and points them at one another. BuildGameScene then passes
 * these parts to the builders of the HUD, the home screen, the debug tools and the level editor.
 * The frame has to come first, because the builders take references to what it made.
 */
#include "app/scenes/GameScene.h"

#include "app/debug/DebugTools.h"
#include "app/editor/EditorPanel.h"
#include "app/home/HomeScreen.h"
#include "app/hud/Hud.h"
#include "app/loading/LoadingScreens.h"
#include "app/scenes/Board.h"
#include "app/scenes/BoardCentering.h"
#include "app/scenes/SortOrder.h"
#include "engine/ui/Canvas.h"

namespace app {
namespace {

GameSceneParts AddFrame() {
    auto& gameManager = SceneObject::Create("GameManager").AddComponent<GameManager>();
    auto& menuManager = SceneObject::Create("MenuManager").AddComponent<MenuManager>();
    gameManager.menuManager = menuManager;
    menuManager.gameManager = gameManager;

    const BoardParts board = AddBoard();
    board.player.gameManager = gameManager;
    gameManager.puzzleBoardProcessor = board.board;
    gameManager.puzzlePlayer = board.player;
    // Both managers share the one camera manager of the board.
    gameManager.cameraManager = menuManager.cameraManager = board.cameraManager;

    menuManager.loadingPanel = AddLoadingCover();
    menuManager.uIRenderArea = ui::AddRect(ui::CreateCanvas("Screens", SortOrder::kScreens), "uIRenderArea");
    // It reads the bottom inset of uIRenderArea and shifts the camera's lens, so both references
    // must be set before its first LateUpdate.
    auto& centering = menuManager.Object().AddComponent<BoardCentering>();
    centering.camera = board.board.mainCamera;
    centering.area = menuManager.uIRenderArea;

    auto& universalUI = ui::CreateCanvas("UniversalUI", SortOrder::kPopups).Object().AddComponent<UI::UniversalUI>();
    return {*menuManager.uIRenderArea, universalUI, gameManager, menuManager};
}

}  // namespace

void BuildGameScene() {
    const GameSceneParts parts = AddFrame();
    AddHud(parts);
    AddHomeScreen(parts);
    AddDebugTools(parts);
    AddLevelEditor(parts);
}

}  // namespace app
