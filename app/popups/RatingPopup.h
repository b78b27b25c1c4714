#pragma once

#include "app/Prelude.h"
#include "game/ui/common/UniversalUI.h"

namespace app {

/// The rating prompt, with its panel of stars.
void AddRatingPopup(UI::UniversalUI& universalUI);

}  // namespace app
