#pragma once

#include "app/Options.h"

namespace app {

/// Plays the game in a window until the player quits. Throws, with one line for the player, when it cannot start.
void PlayOnDesktop(const Options& options);

}  // namespace app
