#pragma once

#include "app/Prelude.h"
#include "engine/ui/Rect.h"

namespace app {

/// The game's name in bobbing toy letters, with three settlers cheering behind it. It is about 1000 units wide.
ui::Rect& AddLogo(ui::Node parent, Vec2 position);

}  // namespace app
