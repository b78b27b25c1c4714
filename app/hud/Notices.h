#pragma once

#include "app/Prelude.h"
#include "game/ui/hud/GameplayUI.h"

namespace app {

/// The hand that shows the first level's one drag.
void AddDragHint(UI::GameplayUI& hud);

/// The notice over the top bar while a booster waits for its target.
void AddTargetNotice(UI::GameplayUI& hud);

/// The banners that announce a Hard or Super Hard level. They leave by themselves and let taps through.
void AddHardnessBanners(UI::GameplayUI& hud);

void AddAdBreak(UI::GameplayUI& hud);

/// A hand whose origin is its fingertip.
ui::Image& AddHand(ui::Node parent, std::string name);

}  // namespace app
