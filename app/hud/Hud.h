#pragma once

#include "app/scenes/GameScene.h"

namespace app {

/// The screen of a level with all its panels, and the popups that it opens.
void AddHud(const GameSceneParts& parts);

}  // namespace app
