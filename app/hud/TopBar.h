#pragma once

#include "app/Prelude.h"
#include "game/ui/hud/GameplayUI.h"

namespace app {

/// The level's number, the countdown, and the replay and pause buttons.
void AddTopBar(UI::GameplayUI& hud);

/// The frost that creeps in over the board while the countdown is frozen.
void AddFrost(UI::GameplayUI& hud);

}  // namespace app
