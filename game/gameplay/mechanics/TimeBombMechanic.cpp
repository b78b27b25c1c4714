/*
 * Counts a bomb down by one on each tick of the game clock, and detonates it when the time runs
 * out. Detonation detaches the mechanic, raises the event shared by all bombs and then tells the
 * game manager, if there is a player.
 */
#include "game/gameplay/mechanics/TimeBombMechanic.h"

#include "engine/core/PerRun.h"
#include "game/data/TimeManager.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/IEditMode.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace Corvane::Quarrow::Scripts {
namespace {

PerRun<Event<>> bombDetonated;

}  // namespace

Event<>& TimeBombMechanic::BombDetonated() {
    return *bombDetonated;
}

void TimeBombMechanic::Initialize() {
    if (const Ref<TimeManager> clock = TimeManager::Instance()) {
        clock->OnASecondPassed.Add(this, &TimeBombMechanic::OnSecondPassed);
    }
}

void TimeBombMechanic::OnSecondPassed() {
    const Ref<PuzzlePlayer> player = puzzleBoardProcessor ? puzzleBoardProcessor->puzzlePlayer : nullptr;
    // Ticks before the first move are skipped, not saved up. With no player to ask, the countdown
    // runs at once.
    if (IsLevelEditMode() || (player && player->Moves() == 0)) return;

    bombTime -= 1;
    seat->UpdateMechanicVisual(*this);
    // A fraction runs out on the tick that crosses zero: 2.5 goes to 1.5, 0.5 and -0.5, so it
    // detonates on the third.
    if (bombTime > 0) return;

    // Detaching comes first, so listeners find the bomb already gone. What follows uses only the
    // local player and a static event, not the mechanic's own fields.
    RemoveFromSeat();
    BombDetonated().Raise();
    if (player) player->gameManager->OnSettlerBombDetonated();
}

void TimeBombMechanic::ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const {
    visual.SetTimeBombMechanic(bombTime, boardRotationY);
}

void TimeBombMechanic::RefreshOverlay(SeatMechanicVisual& visual) const {
    visual.UpdateTimeBombMechanic(bombTime);
}

void TimeBombMechanic::HideOverlay(SeatMechanicVisual& visual) const {
    visual.RemoveTimeBombMechanic();
}

void TimeBombMechanic::Fields(FieldTable& table) {
    SeatMechanic::Fields(table);
    ENGINE_FIELDS(table, bombTime);
}

}  // namespace Corvane::Quarrow::Scripts
