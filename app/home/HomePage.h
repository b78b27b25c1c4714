#pragma once

#include "app/Prelude.h"
#include "game/ui/home/MenuUI.h"

namespace app {

/// The next four levels, rising from the hole.
void AddLevelTree(UI::MenuUI& menu, ui::Node page);

void AddPlayButton(UI::MenuUI& menu, ui::Node page);

}  // namespace app
