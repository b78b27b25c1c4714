/*
 * Declares the builder of the panel with the coin offers.
 */
#pragma once

#include "app/Prelude.h"
#include "game/ui/common/UniversalUI.h"

namespace app {

void AddMinishop(UI::UniversalUI& universalUI);

}  // namespace app
