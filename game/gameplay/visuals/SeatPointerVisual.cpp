/*
 * Shows the pair of arrows that fits a seat's free axis.
 */
#include "game/gameplay/visuals/SeatPointerVisual.h"

namespace Corvane::Quarrow::Scripts {

void SeatPointerVisual::Init(PointerSeatMechanic::LockedAxis lockedAxis, bool isSquareRotated) {
    using enum PointerSeatMechanic::LockedAxis;
    Show();
    // Nothing is switched off here, so CleanUp has to run between two different axes.
    if (lockedAxis == X) (isSquareRotated ? pointerZ : pointerX)->SetActive(true);
    if (lockedAxis == Z) (isSquareRotated ? pointerX : pointerZ)->SetActive(true);
}

void SeatPointerVisual::CleanUp() {
    pointerX->SetActive(false);
    pointerZ->SetActive(false);
    Hide();
}

}  // namespace Corvane::Quarrow::Scripts
