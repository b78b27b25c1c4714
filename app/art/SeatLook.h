#pragma once

#include <span>
#include <vector>

#include "app/Prelude.h"
#include "engine/ui/Text.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace app::art {

struct SeatLook {
    Ref<SceneObject> model;
    Ref<SceneObject> outline;
    Ref<ui::Text> countText;
    Ref<SceneObject> countPanel;
    std::vector<Ref<SceneObject>> caps;
    Ref<Corvane::SeatMechanicVisual> mechanicVisual;

    /// The middle of the pit, in the seat's space.
    Vec3 center;
};

/// Everything that is seen of a seat: a rounded rim round a dark pit, its badge, and its overlays, switched off.
SeatLook AddSeatLook(SceneObject& root, std::span<const Vec2i> cells);

/// A fence along the +z edge of the cell round `root`.
void AddBarrierLook(SceneObject& root);

/// A clasp that reaches from a seat's nail, at `root`, along -x to its partner's.
void AddConnectorLook(SceneObject& root);

}  // namespace app::art
