#pragma once

#include "app/Prelude.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/season/Lunet.h"

namespace app {

/// The season pass's screen, with its tutorial and its offer of the premium track.
UI::Lunet& AddSeasonPanel(UI::UniversalUI& universalUI);

}  // namespace app
