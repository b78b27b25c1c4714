#pragma once

#include "app/Prelude.h"
#include "engine/ui/Rect.h"

namespace app {

/// Where the hole stands, as a point of the screen. All of the home page is arranged around it.
inline constexpr Vec2 kHomeCentre{0.5f, 0.385f};

/// The sky and the meadow, which reach to the sides of a window of any width.
void AddHomeScenery(ui::Node parent);

}  // namespace app
