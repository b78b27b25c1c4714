/*
 * Counts down the seats that must leave before the ice melts. Each removal the board reports, and
 * each booster hit, ends in MeltTo, which stores the new step, has the seat update its visual and
 * detaches the mechanic once nothing is left. While it is attached, selection is refused with a
 * shake.
 */
#include "game/gameplay/mechanics/FreezingSeatMechanic.h"

#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/VFXManager.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/ISoundPlayer.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace Corvane::Quarrow::Scripts {

void FreezingSeatMechanic::Initialize() {
    if (!puzzleBoardProcessor) return;
    puzzleBoardProcessor->OnSeatRemoved.Add(this, [this](Ref<Seat> /*removed*/) { MeltTo(freezingStep - 1); });
}

bool FreezingSeatMechanic::CanBeSelected() {
    seat->ShakeInRefusal();
    return false;
}

bool FreezingSeatMechanic::BoosterDestroy(int affectValue) {
    PlaySound("brick_disappear", seat->Object().Position());
    const Ref<VFXManager> effects = VFXManager::Instance();
    // The ice breaks over every block of the seat, even when the hit takes off a single step.
    for (const Ref<SceneObject> block : seat->seatSubBlocks) {
        effects->PlayParticleAtPoint(effects->seatIceBreakVFX, block->Position() + kUp, Vec3(1));
    }
    // A value of 1 takes off one step, so 3 becomes 2; any other value melts the ice at once.
    MeltTo(affectValue == 1 ? freezingStep - 1 : 0);
    return false;
}

void FreezingSeatMechanic::MeltTo(int step) {
    freezingStep = step;
    seat->UpdateMechanicVisual(*this);
    // Comes after the visual update, which needs the mechanic still attached. A step below zero
    // counts as spent too.
    if (IsSpent()) RemoveFromSeat();
}

void FreezingSeatMechanic::ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const {
    visual.SetFrozenMechanic(freezingStep, boardRotationY);
}

void FreezingSeatMechanic::RefreshOverlay(SeatMechanicVisual& visual) const {
    visual.UpdateFrozenMechanic(freezingStep);
}

void FreezingSeatMechanic::HideOverlay(SeatMechanicVisual& visual) const {
    visual.RemoveFrozenMechanic();
}

void FreezingSeatMechanic::Fields(FieldTable& table) {
    SeatMechanic::Fields(table);
    ENGINE_FIELDS(table, freezingStep);
}

}  // namespace Corvane::Quarrow::Scripts
