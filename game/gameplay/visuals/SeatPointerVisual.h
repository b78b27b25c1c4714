#pragma once

#include "game/gameplay/mechanics/PointerSeatMechanic.h"
#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {

/// The arrows of a seat that moves along one axis only.
class SeatPointerVisual final : public SeatOverlay {
public:
    /// The arrows turn with the seat, so one that stands a quarter turn round shows the other pair.
    void Init(PointerSeatMechanic::LockedAxis lockedAxis, bool isSquareRotated);
    void CleanUp();

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, pointerX, pointerZ); }

    Ref<SceneObject> pointerX;
    Ref<SceneObject> pointerZ;
};

}  // namespace Corvane::Quarrow::Scripts
