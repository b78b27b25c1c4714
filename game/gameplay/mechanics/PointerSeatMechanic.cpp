/*
 * Limits a seat's velocity to one horizontal axis and gives the visual the arrow's direction.
 */
#include "game/gameplay/mechanics/PointerSeatMechanic.h"

#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace Corvane::Quarrow::Scripts {

Vec3 PointerSeatMechanic::ProcessVelocity(Vec3 velocity) const {
    // The vertical part passes through on either axis: locked to X, (3, 1, 2) becomes (3, 1, 0).
    return lockedAxis == LockedAxis::X ? Vec3(velocity.x, velocity.y, 0) : Vec3(0, velocity.y, velocity.z);
}

void PointerSeatMechanic::ShowOverlay(SeatMechanicVisual& visual, int /*boardRotationY*/) const {
    // True for quarter turns either way: 270 leaves 90 and -90 leaves -90, while 180 leaves 0.
    const bool isSquareRotated = std::abs(seat->seatData.rotation % 180) == 90;
    visual.SetPointerMechanic(lockedAxis, isSquareRotated);
}

void PointerSeatMechanic::HideOverlay(SeatMechanicVisual& visual) const {
    visual.RemovePointerMechanic();
}

void PointerSeatMechanic::Fields(FieldTable& table) {
    SeatMechanic::Fields(table);
    ENGINE_FIELDS(table, lockedAxis);
}

}  // namespace Corvane::Quarrow::Scripts
