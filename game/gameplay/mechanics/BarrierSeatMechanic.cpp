/*
 * Passes the seat's fences to the visual that shows and removes them, and lists their points among
 * the mechanic's fields.
 */
#include "game/gameplay/mechanics/BarrierSeatMechanic.h"

#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace Corvane::Quarrow::Scripts {

void BarrierSeatMechanic::ShowOverlay(SeatMechanicVisual& visual, int /*boardRotationY*/) const {
    visual.SetBarrierMechanic(*seat, *this);
}

void BarrierSeatMechanic::HideOverlay(SeatMechanicVisual& visual) const {
    visual.RemoveBarrierMechanic();
}

void BarrierSeatMechanic::Fields(FieldTable& table) {
    // Keeps the base class's fields in the table beside the fences.
    SeatMechanic::Fields(table);
    ENGINE_FIELDS(table, barrierPoints);
}

}  // namespace Corvane::Quarrow::Scripts
