#pragma once

#include "app/Prelude.h"
#include "game/ui/common/UniversalUI.h"

namespace app {

/// Sells lives, and counts down to the next one.
void AddLivesPopup(UI::UniversalUI& universalUI);

/// Asks before a restart or a quit takes a life.
void AddLifeLostWarning(UI::UniversalUI& universalUI);

}  // namespace app
