#pragma once

#include "app/Prelude.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/settings/SettingsPanel.h"

namespace app {

/// The settings and the pause, which share one card.
void AddSettingsPanel(UI::UniversalUI& universalUI, UI::GameplayUI& hud);

}  // namespace app
