/*
 * Hands the shell's colour to the visual and has the seat update that visual once it has been
 * filled.
 */
#include "game/gameplay/mechanics/LayeredSeatMechanic.h"

#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace Corvane::Quarrow::Scripts {

// Unlike the freezing and locked kinds, this one does not detach itself here: it only asks for the
// update, and stays attached as far as this hook goes.
void LayeredSeatMechanic::OnSeatFullFill() {
    seat->UpdateMechanicVisual(*this);
}

void LayeredSeatMechanic::ShowOverlay(SeatMechanicVisual& visual, int /*boardRotationY*/) const {
    visual.SetLayerMechanic(layerdSeatColorID);
}

void LayeredSeatMechanic::RefreshOverlay(SeatMechanicVisual& visual) const {
    visual.UpdateLayerMechanic();
}

void LayeredSeatMechanic::HideOverlay(SeatMechanicVisual& visual) const {
    visual.RemoveLayerMechanic();
}

void LayeredSeatMechanic::Fields(FieldTable& table) {
    SeatMechanic::Fields(table);
    ENGINE_FIELDS(table, layerdSeatColorID);
}

}  // namespace Corvane::Quarrow::Scripts
