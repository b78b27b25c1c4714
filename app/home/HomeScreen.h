#pragma once

#include "app/scenes/GameScene.h"

namespace app {

/// The home screen with its shop, and all that opens from it: the currency bar, the settings, the offers, the season
/// pass and the reward reveal. The HUD must have been built.
void AddHomeScreen(const GameSceneParts& parts);

}  // namespace app
