/*
 * Clears the seat's colour when the mechanic starts, and shows or hides the stone visual.
 */
#include "game/gameplay/mechanics/StoneSeatMechanic.h"

#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace Corvane::Quarrow::Scripts {

void StoneSeatMechanic::Initialize() {
    // Written straight into the seat's own data; the earlier colour is not kept here.
    seat->seatData.colorID = -1;
}

void StoneSeatMechanic::ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const {
    visual.SetStoneMechanic(boardRotationY);
}

void StoneSeatMechanic::HideOverlay(SeatMechanicVisual& visual) const {
    visual.RemoveStoneMechanic();
}

}  // namespace Corvane::Quarrow::Scripts
