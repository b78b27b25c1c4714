/*
 * Declares the builders of the popups for a season's start and end.
 */
#pragma once

#include "app/Prelude.h"
#include "game/ui/season/LunetEndPopup.h"
#include "game/ui/season/LunetStartPopup.h"

namespace app {

UI::LunetStartPopup& AddSeasonStartPopup(UI::MenuUI& menu, UI::Lunet& lunet);
UI::LunetEndPopup& AddSeasonEndPopup(UI::MenuUI& menu);

}  // namespace app
