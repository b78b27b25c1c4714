/*
 * Shows the time bomb and rewrites its label whenever a new time is set.
 */
#include "game/gameplay/visuals/SeatTimeBombVisual.h"

namespace Corvane::Quarrow::Scripts {

void SeatTimeBombVisual::Init(float bombTime, int rotationY) {
    Show();
    SetBombTime(bombTime);
    LayFlat(bombTimeText->Object(), rotationY);
}

void SeatTimeBombVisual::SetBombTime(float bombTime) {
    currentTime = bombTime;
    UpdateTimeDisplay();
}

}  // namespace Corvane::Quarrow::Scripts
