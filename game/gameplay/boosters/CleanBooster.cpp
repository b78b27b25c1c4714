/*
 * Runs the wand as a timed task. ApplyBooster starts the use and binds DropSettlers to it.
 * DropSettlers then alternates between FindSuitableSettler, which picks one settler, and
 * PullSettler, which starts its flight and returns at once. Flights therefore overlap, and the
 * seat's reservations keep count of places that are promised but not yet taken. ShowFill and
 * EndHold come last, after the closing wait.
 */
#include "game/gameplay/boosters/CleanBooster.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/data/Database.h"
#include "game/data/keys/LevelKeySetting.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/VFXManager.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/settlers/Elevator.h"
#include "game/gameplay/settlers/Settler.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr auto kPullInterval = 200ms;
constexpr auto kLastPullGrace = 150ms;
constexpr float kPullSeconds = 0.34f;
constexpr float kWandScale = 2.3f;
constexpr float kWandSeconds = 3;

}  // namespace

const std::string& CleanBooster::GetBoosterCheatCode() {
    return LevelKeySetting::Instance().storedKeyPiece;
}

void CleanBooster::ApplyBooster(Ref<Seat> targetSeat, Ref<Settler> /*targetSettler*/, int index,
                                Ref<IBoosterButton> button) {
    if (!targetSeat) return;
    Begin("Wand", index, button);
    _puzzlePlayer->gameManager->Hud().StopHighlight();
    DropSettlers(targetSeat).BindTo(_use);
}

Task CleanBooster::DropSettlers(Ref<Seat> targetSeat) {
    const Color color = targetSeat->GetColor();
    // Read once, before the first pull, because it both limits the number of pulls and sets the
    // length of the closing wait. A negative room counts as 0, which leaves no pulls and a closing
    // wait of 150 ms.
    const int wanted = std::max(targetSeat->Room(), 0);
    const Ref<VFXManager> effects = VFXManager::Instance();
    effects->SpawnVFXAtPoint(effects->magicWandPrefab, targetSeat->CenterPoint() + kUp, Vec3(kWandScale), kNoRotation,
                             kWandSeconds);

    // The room is asked for again before each pull, since the seat may fill up in other ways
    // during the 200 ms between two pulls.
    for (int pulled = 0; pulled < wanted && targetSeat->HasRoomForSettler(); ++pulled) {
        const Find find = FindSuitableSettler(color);
        if (!find.settler) break;
        PullSettler(find, targetSeat);
        co_await Delay(kPullInterval);
    }
    // The wait depends on the places wanted, not on the settlers found. With 3 wanted and found,
    // the loop takes 600 ms and this adds 750 ms; with none found, only the 750 ms remain.
    co_await Delay(wanted * kPullInterval + kLastPullGrace);
    ShowFill(0, 0);
    EndHold();
}

CleanBooster::Find CleanBooster::FindSuitableSettler(Color targetColor) const {
    const auto suits = [targetColor](Ref<Settler> settler) {
        return settler && !settler->IsInHole() && settler->GetColor() == targetColor;
    };
    std::vector<Ref<Settler>> standing;
    std::ranges::copy_if(_puzzleBoardProcessor->Settlers(), std::back_inserter(standing), suits);
    if (!standing.empty()) return {standing.at(Random::Range(0, static_cast<int>(standing.size())))};

    const std::vector<Ref<Elevator>>& elevators = _puzzleBoardProcessor->GetElevators();
    // The front places of all elevators are tried before any next place, so a match at the front
    // of the second elevator wins over one at the next place of the first.
    for (const auto shown : {&Elevator::GetCurrentSettler, &Elevator::GetNextSettler}) {
        for (const Ref<Elevator> elevator : elevators) {
            if (const Ref<Settler> settler = std::invoke(shown, *elevator); suits(settler)) return {settler, elevator};
        }
    }
    // Last resort: a settler that exists only as queue data is spawned on the spot. Its Find names
    // no elevator, so PullSettler does not call ContinueQueueAfterPick for it.
    for (const Ref<Elevator> elevator : elevators) {
        for (const SettlerData& queued : elevator->GetQueuedSettlers()) {
            if (Database::Instance().GetPlumefallColor(queued.colorIndex) == targetColor) {
                return {elevator->SpawnSettlerFromData(queued)};
            }
        }
    }
    return {};
}

void CleanBooster::PullSettler(Find find, Ref<Seat> targetSeat) {
    const Ref<Settler> settler = find.settler;
    // The place is reserved before the flight and taken only once the settler has sunk. A flight
    // lasts 340 ms but pulls start 200 ms apart, so the next pull begins while this settler is
    // still in the air.
    targetSeat->ReservePlace();
    settler->EnterHole(*targetSeat->GetClosestSubBlock(settler->Object().Position()));
    settler->PlayPullingAnimation();
    if (find.elevator) find.elevator->ContinueQueueAfterPick(settler);

    tween::Move(settler->Object(), targetSeat->CenterPoint() + kUp, kPullSeconds)
        .Ease(Ease::InQuad)
        .OnComplete([settler, targetSeat] {
            Settler::PlayFallSound(settler->Object().Position());
            settler->Sink(0, [targetSeat] { targetSeat->TakeReservedPlace(); });
        });
}

}  // namespace Corvane::Quarrow::Scripts
