/*
 * Declares the builder of the screen for a completed level.
 */
#pragma once

#include "app/Prelude.h"
#include "game/ui/hud/GameplayUI.h"

namespace app {

void AddSuccessScreen(UI::GameplayUI& hud);

}  // namespace app
