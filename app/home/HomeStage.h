#pragma once

#include "app/Prelude.h"
#include "engine/ui/Rect.h"
#include "game/ui/home/MenuAnimZone.h"

namespace app {

/// The characters and their hole, in 3D, shown on a clear ground in a rectangle of the UI about 1080 by 700 units
/// large. The scene exists only while that rectangle is active.
UI::MenuAnimZone& AddHomeStage(ui::Node parent, const ui::Place& place);

}  // namespace app
