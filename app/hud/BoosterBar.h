#pragma once

#include "app/Prelude.h"
#include "engine/scene/Template.h"
#include "game/ui/hud/GameplayUI.h"

namespace app {

/// The three booster buttons, and the eye that looks through the seats while it is held.
void AddBoosterBar(UI::GameplayUI& hud);

/// The sparkles around a booster that sets off toward its button.
Template BoosterSpawnEffect();

}  // namespace app
