#pragma once

#include "app/Prelude.h"
#include "game/ui/tabs/TabGroup.h"

namespace app {

inline constexpr float kTabBarHeight = 180;

/// Fills `bar` with the tabs of the shop and of home. The pages are still to be wired.
UI::TabGroup& AddTabBar(ui::Node bar);

}  // namespace app
