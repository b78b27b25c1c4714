/*
 * Shows the step bomb, with its first count written before the label is turned.
 */
#include "game/gameplay/visuals/SeatStepBombVisual.h"

namespace Corvane::Quarrow::Scripts {

void SeatStepBombVisual::Init(int bombStep, int rotationY) {
    Show();
    SetBombStep(bombStep);
    LayFlat(bombStepText->Object(), rotationY);
}

}  // namespace Corvane::Quarrow::Scripts
