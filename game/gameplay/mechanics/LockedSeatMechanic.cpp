/*
 * Keeps a count of the settlers that hold a key of its colour, and opens the lock when none are
 * left. Initialize takes the first count and subscribes to the board; from then on a removed key
 * holder or the board's update event leads to a fresh count.
 */
#include "game/gameplay/mechanics/LockedSeatMechanic.h"

#include "framework/utils/Scheduler.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/settlers/Settler.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using Norviks::Runtime::Utils::Scheduler::SetTimeout;

/// Seats are built before the settlers, so the first count is shown a moment later.
constexpr float kFirstCountDelay = 0.1f;
// The time between the last key's removal and the lock's own, in which the visual can still show a
// count of zero.
constexpr float kOpeningSeconds = 0.85f;

}  // namespace

void LockedSeatMechanic::Initialize() {
    if (!puzzleBoardProcessor) return;
    UpdateKeyHolders();
    puzzleBoardProcessor->OnSettlerRemoved.Add(this, &LockedSeatMechanic::Unlock);
    puzzleBoardProcessor->InvokeUpdateSettlers.Add(this, &LockedSeatMechanic::UpdateKeyHolders);
    SetTimeout(this, [this] { seat->UpdateMechanicVisual(*this); }, kFirstCountDelay);
}

bool LockedSeatMechanic::CanBeSelected() {
    seat->ShakeInRefusal();
    // Without a board nothing was ever counted, so the initial zero must not pass for an open
    // lock.
    return puzzleBoardProcessor && _keyHoldersCount <= 0;
}

// Uses the board unchecked: Initialize returns before subscribing when there is none.
void LockedSeatMechanic::UpdateKeyHolders() {
    _keyHoldersCount =
        puzzleBoardProcessor->CountSettlers([this](const SettlerData& settler) { return HoldsKey(settler); });
}

void LockedSeatMechanic::Unlock(Ref<Settler> settler) {
    // Settlers without a matching key cannot change the count, so they cost no recount.
    if (!HoldsKey(settler->Data())) return;
    // Counts afresh rather than subtracting one, so the total cannot drift when settlers change in
    // other ways.
    UpdateKeyHolders();
    seat->UpdateMechanicVisual(*this);
    if (_keyHoldersCount <= 0) SetTimeout(this, [this] { RemoveFromSeat(); }, kOpeningSeconds);
}

void LockedSeatMechanic::ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const {
    visual.SetLockMechanic(boardRotationY, colorID);
}

void LockedSeatMechanic::RefreshOverlay(SeatMechanicVisual& visual) const {
    visual.UpdateLockMechanic(_keyHoldersCount);
}

void LockedSeatMechanic::HideOverlay(SeatMechanicVisual& visual) const {
    visual.RemoveLockMechanic();
}

void LockedSeatMechanic::Fields(FieldTable& table) {
    SeatMechanic::Fields(table);
    ENGINE_FIELDS(table, colorID);
}

}  // namespace Corvane::Quarrow::Scripts
