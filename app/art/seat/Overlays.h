#pragma once

#include "app/art/seat/Footprint.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace app::art {

/// The overlay of every mechanic, each switched off, and the component that shows them.
Corvane::SeatMechanicVisual& AddOverlays(SceneObject& model, const Footprint& footprint);

}  // namespace app::art
