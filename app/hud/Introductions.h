#pragma once

#include "app/Prelude.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/hud/GameplayUI.h"

namespace app {

/// The input lock of a level's start and, above it, the panels that present a booster or a mechanic.
void AddIntroductions(UI::GameplayUI& hud);

void AddFeatureUnlockPopup(UI::UniversalUI& universalUI);

}  // namespace app
