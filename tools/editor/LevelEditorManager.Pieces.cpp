/*
 * Adds, turns and removes whole pieces on the board. Seats leave through TakeOffBoard, which also
 * frees them from the player's hold and gives them back to the pool. Elevators are not changed in
 * place: RotateElevator works out the next state, and RespawnElevator removes the old one and
 * spawns a replacement on the same cell. Pieces are found by where they stand on the board, since
 * their records can lag behind.
 */
#include "tools/editor/LevelEditorManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/Database.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "game/gameplay/seats/ObjectPoolingManager.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/settlers/Elevator.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {

void LevelEditorManager::SpawnSeat(const SeatDefinition& definition, int colorID) {
    // The ids of the seats that are about to appear still look free.
    if (puzzleBoardProcessor->IsSpawnPending()) return;
    const Vec2i size = puzzleBoardProcessor->GridSize();
    // The cell is outside the grid, halfway along its side: a grid of 6 by 9 gives (7, 4), as the
    // division drops the half.
    const SeatData data{.shapeID = Database::Instance().FindShapeId(definition.name).value_or(""),
                        .position = {size.x + 1, size.y / 2},
                        .colorID = colorID,
                        .uniqueID = GetSmallestUnusedSeatUniqueId()};
    puzzleBoardProcessor->SpawnSeat(data, true, 0);
}

// Takes the first gap, so ids freed by deleted seats are used again: with 0, 1 and 3 taken it
// returns 2.
int LevelEditorManager::GetSmallestUnusedSeatUniqueId() const {
    int id = 0;
    while (puzzleBoardProcessor->GetSeatByUniqueID(id)) ++id;
    return id;
}

void LevelEditorManager::Rotate(Ref<Seat> seat) {
    if (!seat) seat = HeldSeat();
    if (seat) seat->Turn();
}

void LevelEditorManager::Delete(Ref<Seat> seat) {
    if (!seat) seat = HeldSeat();
    if (!seat) return;
    // By id, since the halves of a pair are joined only when the board's reveal has ended.
    const Ref<CombinedSeatMechanic> pair = seat->GetSeatMechanic<CombinedSeatMechanic>();
    const Ref<Seat> partner = pair ? puzzleBoardProcessor->GetSeatByUniqueID(pair->connectedSeatID) : nullptr;
    // The partner goes too, but only if it is a different seat with a pair mechanic of its own. An
    // id that leads to a single seat, or to none, removes just the seat that was asked for.
    if (partner && partner != seat && partner->GetSeatMechanic<CombinedSeatMechanic>()) TakeOffBoard(partner);
    TakeOffBoard(seat);
}

// The order matters. The player lets go before the seat is pooled, or it would go on holding a
// seat that can be handed out again, and the mechanics come off first so that the pool does not
// get a seat that still carries them.
void LevelEditorManager::TakeOffBoard(Ref<Seat> seat) {
    puzzleBoardProcessor->RemoveSeat(seat, true);
    puzzlePlayer->Release(false, seat);
    seat->RemoveAllMechanics();  // parts a pair while both halves still stand on the board
    ObjectPoolingManager::Instance()->ReturnSeat(seat);
}

void LevelEditorManager::RotateElevator() {
    constexpr int kDirections = 4;
    constexpr float kQuarterTurn = 90;
    Log::Info("Do Rotate Elevator");
    const Ref<Elevator> elevator = FindElevatorAtGrid(CellAt(SnappedPointer()));
    if (!elevator) return Log::Info("No elevator found");

    const ElevatorData& data = elevator->DataRef();
    // Gives 1 to 4, where 4 means the last direction is done and a tube comes next. 0 gives 1 and
    // so 90 degrees, 270 gives 4, and -90 wraps to 270 first. The inner remainder catches angles
    // just under 360, which round to 4 and must count as 0.
    const int nextDirection = RoundToInt(glm::mod(data.rotationY, 360.0f) / kQuarterTurn) % kDirections + 1;
    if (data.elevatorType == ElevatorType::Tube) {
        RespawnElevator(*elevator, ElevatorType::Normal, 0);
    } else if (nextDirection == kDirections) {
        RespawnElevator(*elevator, ElevatorType::Tube, 0);
    } else {
        RespawnElevator(*elevator, ElevatorType::Normal, static_cast<float>(nextDirection) * kQuarterTurn);
    }
}

// Builds the complete new record, settlers included, before the old elevator is removed, because
// the reference may not be usable after that.
void LevelEditorManager::RespawnElevator(const Elevator& elevator, ElevatorType type, float rotationY) {
    // Not the cell in its record, which a change of the grid's size leaves behind.
    const Vec2i cell = puzzleBoardProcessor->CellOf(elevator);
    const ElevatorData data{.position = cell,
                            .gridPos = cell,
                            .rotationY = rotationY,
                            .settlerDataList = elevator.GetCompleteSettlerDataList(),
                            .elevatorType = type};
    // Passing false removes, and it has to come before the spawn so that the cell is free.
    puzzleBoardProcessor->ModifyElevator(false, cell, 0);
    puzzleBoardProcessor->SpawnElevator(data);
}

// Compares the cells where elevators stand now. Empty entries in the list are skipped, and an
// empty reference comes back if none matches.
Ref<Elevator> LevelEditorManager::FindElevatorAtGrid(Vec2i gridPos) const {
    const std::vector<Ref<Elevator>>& elevators = puzzleBoardProcessor->GetElevators();
    const auto found = std::ranges::find_if(elevators, [&](Ref<Elevator> elevator) {
        return elevator && puzzleBoardProcessor->CellOf(*elevator) == gridPos;
    });
    return found == elevators.end() ? Ref<Elevator>() : *found;
}

void LevelEditorManager::TriggerElevatorGrab() {
    if (!puzzleBoardProcessor) return Log::Warning("PuzzleBoardProcessor is null, cannot trigger elevator grab");
    puzzleBoardProcessor->PullSettlersIntoElevators();
    Log::Info("Elevator grab triggered via keyboard shortcut 'E'");
}

void LevelEditorManager::ClearLineRenderers() {
    puzzleBoardProcessor->ClearLineRenderers();
}

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
