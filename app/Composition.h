#pragma once

#include "app/Options.h"

namespace app {

/// Registers the game's templates and scenes, runs what must come before the first scene, and loads that scene.
void ComposeGame(const Options& options);

}  // namespace app
