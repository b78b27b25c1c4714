#pragma once

#include "app/Prelude.h"
#include "game/ui/home/MenuUI.h"

namespace app {

/// The developer's way to any level and to the level editor. It starts inactive.
void AddLevelJumpPanel(UI::MenuUI& menu, ui::Node page);

}  // namespace app
