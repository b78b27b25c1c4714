#pragma once

#include "app/Prelude.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/home/MenuUI.h"

namespace app {

/// The starter offer and the offer to remove the ads.
void AddSalePopups(UI::UniversalUI& universalUI, UI::MenuUI& menu);

}  // namespace app
