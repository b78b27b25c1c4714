#pragma once

#include "app/scenes/GameScene.h"

namespace app {

/// The level editor and its panel, which goes into the HUD.
void AddLevelEditor(const GameSceneParts& parts);

}  // namespace app
