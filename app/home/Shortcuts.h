#pragma once

#include "app/Prelude.h"
#include "game/ui/home/MenuUI.h"

namespace app {

/// The buttons at the sides of the home page: the season pass with its panels, the two offers and the community.
void AddShortcuts(UI::MenuUI& menu, ui::Node page);

}  // namespace app
