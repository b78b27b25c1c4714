/*
 * Turns presses and releases into picking up and dropping seats. A press reaches SelectSeat and
 * Hold, which set the state that the physics step drags by; Update keeps the pointer position
 * fresh and lights the tiles below the seat. A release drops the seat at once or, if it still
 * glides, starts a timeout that Update can cut short. Drops end in Release, which clears the held
 * seat, raises the events and counts the move.
 */
#include "game/gameplay/input/PuzzlePlayer.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "framework/utils/Scheduler.h"
#include "game/data/Configurations.h"
#include "game/gameplay/board/BoardLayers.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/boosters/CleanBooster.h"
#include "game/gameplay/boosters/FreezeBooster.h"
#include "game/gameplay/boosters/HammerBooster.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/IEditMode.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kLongestGlide = 0.5f;
// Compared after the seat has snapped, so a seat that falls back to its old cell adds no move.
constexpr float kShortestMove = 1;

}  // namespace

void PuzzlePlayer::Awake() {
    // The order of these three lines sets the index by which ActivateBooster finds a booster.
    _boosters.push_back(std::make_unique<FreezeBooster>(puzzleBoardProcessor, this));
    _boosters.push_back(std::make_unique<HammerBooster>(puzzleBoardProcessor, this));
    _boosters.push_back(std::make_unique<CleanBooster>(puzzleBoardProcessor, this));
}

void PuzzlePlayer::Refresh() {
    ResetBooster();
    // With no moves, the next pick raises OnFirstSeatSelected again and restarts the record clock.
    _moves = 0;
    _boosterUsed.clear();
    _playStepRecords.clear();
}

void PuzzlePlayer::SetPuzzleActive(bool isActive) {
    _isPuzzleActive = isActive;
    if (!isActive) Release();
}

bool PuzzlePlayer::IsPuzzleActive() const {
    return _isPuzzleActive && !IsBoosterHolding();
}

bool PuzzlePlayer::IsHoldingTimer() const {
    return _targetChoice || IsBoosterHolding() || puzzleBoardProcessor->IsLastSettlerLanding();
}

void PuzzlePlayer::Update() {
    // The record clock below also stands still while a booster holds the level.
    if (!IsPuzzleActive() || _isAutoPlay) return;
    // During a buffered release the pointer position is left alone, so the seat keeps gliding to
    // where the finger was lifted.
    if (!_bufferedRelease.IsRunning()) {
        if (Input::IsPointerHeld()) _currentPointerPosition = Input::PointerPosition();
    } else if (!_selectingSeat || !IsSeatGliding()) {
        // Also reached when the seat is already gone; Release then cancels the timeout and clears
        // the lit tiles.
        DoReleaseBrick();
    }
    if (_selectingSeat) LightTilesUnderSeat();
    _recordTimer += Time::Delta();
}

void PuzzlePlayer::LightTilesUnderSeat() {
    _cellPositions.clear();
    for (const Ref<SceneObject> block : _selectingSeat->seatSubBlocks) _cellPositions.push_back(block->Position());
    puzzleBoardProcessor->SetTilesInteracting(_cellPositions);
}

void PuzzlePlayer::QuerryPointerPress(Vec2 screenPoint) {
    if (!puzzleBoardProcessor->IsBoardReady() && !IsLevelEditMode()) return;
    // A new press ends a running glide first, or the old seat would still be held and the press
    // ignored.
    if (_bufferedRelease.IsRunning()) DoReleaseBrick();
    if (_selectingSeat || !IsPuzzleActive() || _isAutoPlay) return;
    if (_targetChoice) return ChooseTarget(screenPoint);

    SelectSeat(screenPoint);
    if (!_selectingSeat) return;
    // Comes after SelectSeat, as Hold may just have set the clock to 0.
    _playStepRecords.push_back({_recordTimer, "Start"});
    // A physics step may come before the next update, and must not pull toward the last drag's end.
    _currentPointerPosition = screenPoint;
    _lastPullTarget = SeclectGroundPosition(screenPoint);
    // Keeps the grabbed point under the finger: a seat at x 4 grabbed at x 5 gives an offset of 1,
    // so a finger at x 7 pulls the seat to 6, not 7.
    _offset = _lastPullTarget - _selectedBrickPickupPosition;
    _selectingSeat->OnSelect(_noCollision);
    OnSeatPickUp.Raise(_selectingSeat);
}

void PuzzlePlayer::QuerryPointerRelease(Vec2 screenPoint) {
    if (!_selectingSeat || _isAutoPlay || _bufferedRelease.IsRunning()) return;
    _currentPointerPosition = screenPoint;
    // Waiting is only for a seat that is still moving fast enough; a slow one drops here and now.
    if (!Configurations::ENABLE_BRICK_MOVEMENT_BUFFER() || !IsSeatGliding()) return DoReleaseBrick();
    _bufferedRelease =
        Norviks::Runtime::Utils::Scheduler::SetTimeout(this, [this] { DoReleaseBrick(); }, kLongestGlide);
}

Ref<Seat> PuzzlePlayer::SeatAt(Vec2 screenPoint) const {
    LayerMask layers = Layers::Mask({BoardLayers::kBrick, BoardLayers::kRwAdsBtn});
    if (IsLevelEditMode()) layers |= Layers::Mask({BoardLayers::kDefault});
    const auto hit =
        physics::Raycast(puzzleBoardProcessor->mainCamera->ScreenPointToRay(screenPoint), physics::kFar, layers);
    return hit ? Seat::Behind(*hit->collider) : nullptr;
}

Vec3 PuzzlePlayer::SeclectGroundPosition(Vec2 screenPoint) const {
    const auto hit = physics::Raycast(puzzleBoardProcessor->mainCamera->ScreenPointToRay(screenPoint), physics::kFar,
                                      Layers::Mask({BoardLayers::kGround}));
    return hit ? hit->point : Vec3();
}

void PuzzlePlayer::SelectSeat(Vec2 screenPoint) {
    Ref<Seat> seat = SeatAt(screenPoint);
    if (!seat) return;
    const Ref<CombinedSeatMechanic> pair = seat->GetSeatMechanic<CombinedSeatMechanic>();
    // The child half of a pair hangs under its parent's model, so a tap on it picks up the parent
    // and both move together.
    if (pair && pair->isChildSeat && pair->connectedSeat) seat = pair->connectedSeat;
    if (seat->CanBeSelected() || IsLevelEditMode()) Hold(*seat);
}

void PuzzlePlayer::Hold(Seat& seat) {
    _selectingSeat = seat;
    // Starting both at the seat's position makes the first physics step measure no movement.
    _previousPosition = _selectedBrickPickupPosition = seat.Object().Position();
    _dragAxes = {DragAxis{kRight}, DragAxis{kForward}};
    if (_moves > 0) return;
    OnFirstSeatSelected.Raise();
    Hud().HideTutorialHandMoveUpDown();
    _recordTimer = 0;
}

void PuzzlePlayer::Release(bool callDeselect, Ref<Seat> seatToRelease) {
    // A caller that names a seat which is no longer held must not drop the one that is.
    if (seatToRelease && seatToRelease != _selectingSeat) return;
    _bufferedRelease.Cancel();
    // Cleared before the callbacks below, so a Release called from one of them finds nothing to
    // drop a second time.
    const Ref<Seat> seat = std::exchange(_selectingSeat, {});
    puzzleBoardProcessor->SetTilesInteracting({});
    if (!seat) return;
    // This path raises no drop event, counts no move and writes no "End" record.
    if (!callDeselect) return seat->TurnOffKinematic();

    seat->OnDeselect();
    OnSeatDrop.Raise(seat);
    if (glm::distance(seat->Object().Position(), _selectedBrickPickupPosition) > kShortestMove) CountMove();
    _playStepRecords.push_back({_recordTimer, "End"});
}

void PuzzlePlayer::CountMove() {
    if (IsLevelEditMode()) return;
    ++_moves;
    OnSeatMoved.Raise();
}

void PuzzlePlayer::AddMechanic(std::unique_ptr<SeatMechanic> mechanic) {
    if (_selectingSeat) _selectingSeat->AddMechanic(std::move(mechanic));
}

void PuzzlePlayer::RemoveMechanic(const std::type_info& mechanicClass) {
    if (_selectingSeat) _selectingSeat->RemoveMechanic(mechanicClass);
}

void PuzzlePlayer::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, puzzleBoardProcessor, gameManager);
    table.AddComputed("moves", _moves);
}

}  // namespace Corvane::Quarrow::Scripts
