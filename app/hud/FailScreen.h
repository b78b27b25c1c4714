/*
 * Declares the builder of the overlay for a failed level.
 */
#pragma once

#include "app/Prelude.h"
#include "game/ui/hud/GameplayUI.h"

namespace app {

void AddFailScreen(UI::GameplayUI& hud);

}  // namespace app
