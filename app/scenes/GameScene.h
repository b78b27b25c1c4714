#pragma once

#include "app/Prelude.h"
#include "game/flow/GameManager.h"
#include "game/flow/MenuManager.h"
#include "game/ui/common/UniversalUI.h"

namespace app {

/// The frame of the game scene, which the builders of its screens fill and wire themselves to.
struct GameSceneParts {
    /// Where the home screen and the HUD stand. It makes room for the banner.
    ui::Rect& screens;
    /// The parent of the queued popups, over the screens.
    UI::UniversalUI& universalUI;
    /// Already wired to the board and its input.
    GameManager& gameManager;
    MenuManager& menuManager;
};

/// The scene that the game is played in: the board, its HUD, the home screen and the popups over them.
void BuildGameScene();

}  // namespace app
