/*
 * Has the chosen settler picked into a seat at once, moves its elevator's queue on if it came from
 * one, and ends the hold after a fixed 1.7 seconds, whether or not the pick succeeded.
 */
#include "game/gameplay/boosters/HammerBooster.h"

#include "framework/utils/Scheduler.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/settlers/Elevator.h"
#include "game/gameplay/settlers/Settler.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kHoldSeconds = 1.7f;

}  // namespace

void HammerBooster::ApplyBooster(Ref<Seat> /*targetSeat*/, Ref<Settler> targetSettler, int index,
                                 Ref<IBoosterButton> button) {
    if (!targetSettler) return;
    Begin("Hammer", index, button);
    _puzzlePlayer->gameManager->Hud().StopHighlight();

    // Looked up before the pick, while the settler still has the parent it was chosen under. The
    // queue moves on only after a successful pick.
    const Ref<Elevator> elevator = targetSettler->Object().GetComponentInParent<Elevator>();
    if (targetSettler->PickThisSettlerToClosestSeat() && elevator) elevator->ContinueQueueAfterPick(targetSettler);

    const auto finish = [this] {
        ShowFill(0, 0);
        EndHold();
    };
    Norviks::Runtime::Utils::Scheduler::SetTimeout(_use, finish, kHoldSeconds);
}

}  // namespace Corvane::Quarrow::Scripts
