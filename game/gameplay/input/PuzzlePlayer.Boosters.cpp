/*
 * Runs a booster from button press to its end. ActivateBooster applies a booster without a target
 * at once; otherwise it stores a pending choice, and the next tap that finds a target goes through
 * ChooseTarget to ApplyBooster. Booster mode is announced on activation and ends through
 * FinishBoosterAnimation, once no choice is pending and no booster holds the level.
 */
#include "game/gameplay/input/PuzzlePlayer.h"

#include <algorithm>

#include "game/data/Configurations.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/settlers/Elevator.h"
#include "game/gameplay/settlers/Settler.h"

namespace Corvane::Quarrow::Scripts {

void PuzzlePlayer::ActivateBooster(int index, Ref<IBoosterButton> button) {
    if (!gameManager->TimerStarted()) return;
    Booster& booster = *_boosters.at(index);
    ++_boosterUsed[index];
    OnBoosterModeChanged.Raise(true);
    if (!booster.RequireTarget()) return booster.ApplyBooster({}, {}, index, button);

    // Puts down a held seat first, because a press is ignored while one is held and the target
    // could not be tapped.
    Release();
    _targetChoice = {index, button};
    Hud().OpenTargetSelectPanel(index);
    booster.TargetType() == BoosterTargetType::Settler ? Hud().HighlightSetters() : Hud().HighlightSeats();
}

void PuzzlePlayer::CancelBooster() {
    _targetChoice.reset();
    FinishBoosterAnimation();
    Hud().StopHighlight();
}

void PuzzlePlayer::FinishBoosterAnimation() {
    // The pending choice must be cleared before this call, or booster mode stays on.
    if (!_targetChoice && !IsBoosterHolding()) OnBoosterModeChanged.Raise(false);
}

void PuzzlePlayer::ResetBooster() {
    // Read before the loop, which ends the holds that it asks about.
    const bool wasHolding = IsBoosterHolding();
    for (const auto& booster : _boosters) booster->ResetBooster();
    if (_targetChoice) {
        CancelBooster();
        Hud().CloseTargetSelectPanel(true);
    } else if (wasHolding) {
        FinishBoosterAnimation();
    }
}

bool PuzzlePlayer::IsBoosterHolding() const {
    return std::ranges::any_of(_boosters, &Booster::IsHoldingLevel);
}

void PuzzlePlayer::ChooseTarget(Vec2 screenPoint) {
    const auto [index, button] = *_targetChoice;
    Booster& booster = *_boosters.at(index);
    const bool wantsSettler = booster.TargetType() == BoosterTargetType::Settler;
    const Ref<Settler> settler = wantsSettler ? SettlerAt(screenPoint) : nullptr;
    const Ref<Seat> seat = wantsSettler ? nullptr : SeatAt(screenPoint);
    // A tap that finds no target leaves the choice open for another try.
    if (!settler && !seat) return;

    // Only for its shake: a booster may fill a seat that cannot be picked up.
    if (seat) seat->CanBeSelected();
    // Index and button were copied above, so the choice can be cleared before the booster runs and
    // no longer counts as pending if the booster finishes at once.
    _targetChoice.reset();
    booster.ApplyBooster(seat, settler, index, button);
    // From here on the booster holds the countdown itself.
    Hud().CloseTargetSelectPanel(true);
}

Ref<Settler> PuzzlePlayer::SettlerAt(Vec2 screenPoint) const {
    const PuzzleBoardProcessor& board = *puzzleBoardProcessor;
    const Vec2i tapped = board.GetGridPositionFromRandomWorldPosition(SeclectGroundPosition(screenPoint));
    // Compares cells, not distances, so a tap anywhere in a settler's cell hits it.
    const auto isTapped = [&](Vec3 point) { return board.GetGridPositionFromRandomWorldPosition(point) == tapped; };
    const auto isFree = [](Ref<Settler> settler) { return settler && !settler->IsInHole(); };

    // A front settler stands between its elevator's cell and the one ahead, so a tap on either means it.
    for (const Ref<Elevator> elevator : board.GetElevators()) {
        if (!elevator || !isFree(elevator->GetCurrentSettler())) continue;
        const SceneObject& object = elevator->Object();
        const Vec3 ahead = object.Position() + object.Forward() * static_cast<float>(Configurations::MOVE_CELL_SIZE);
        if (isTapped(ahead) || isTapped(object.Position())) return elevator->GetCurrentSettler();
    }
    for (const Ref<Settler> settler : board.Settlers()) {
        if (isFree(settler) && isTapped(settler->Object().Position())) return settler;
    }
    return {};
}

}  // namespace Corvane::Quarrow::Scripts
