#pragma once

namespace app {

/// The scene that the game is played in: the board, its HUD, the home screen and the popups over them.
void BuildGameScene();

}  // namespace app
