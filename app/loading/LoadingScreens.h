#pragma once

#include "app/Prelude.h"
#include "game/flow/loading/LoadingManager.h"
#include "game/ui/home/Curtain.h"

namespace app {

/// The splash and the loading screen on their backdrop. The caller gives the manager its music player.
LoadingManager& AddLoadingScreens();

/// What the backdrop leaves behind, carried on in the game scene until its first screen is ready.
ui::CanvasGroup& AddLoadingCover();

/// It begins closed, under the cover.
UI::Curtain& AddCurtain();

}  // namespace app
