#pragma once

#include "app/scenes/GameScene.h"

namespace app {

/// The debug options and all that opens from them. A player sees none of it. The home screen must have been built.
void AddDebugTools(const GameSceneParts& parts);

}  // namespace app
