#pragma once

#include "app/Prelude.h"
#include "game/ui/common/UniversalUI.h"

namespace app {

/// Sells a pack of the booster that has run out.
void AddBoosterPopup(UI::UniversalUI& universalUI);

}  // namespace app
