/*
 * Edits what seats carry: pairs, hidden layers, settler counts and barriers. The keyed edits act
 * on the seat the player holds and return quietly without one, while barrier edits look for the
 * piece nearest to the pointer. A mechanic exists twice, as a live object on the seat and as a
 * record in its seatData, so code that changes a live one directly must also replace the record.
 * Edits that use up a seat end in TakeOffBoard, so whatever is still needed from it is read before
 * that.
 */
#include "tools/editor/LevelEditorManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/mechanics/BarrierSeatMechanic.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "game/gameplay/mechanics/LayeredSeatMechanic.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/IEditMode.h"
#include "game/ui/common/ToastManager.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {
namespace {

// In world units, where one cell is one unit wide.
constexpr float kBarrierReach = 1;
// Two pieces on one cell can differ by float rounding, so distances this close count as equal.
constexpr float kSameDistance = 1e-4f;

/// Asked before an edit of two seats, so that a refusal changes neither.
template <class Mechanic>
bool CanTake(const Seat& seat) {
    if (!seat.GetSeatMechanic<Mechanic>()) return true;
    Log::Error("Mechanic already exists in the seat.");
    return false;
}

// Finds the record by its type and overwrites it in place. If the seat has no record of that type,
// nothing is added.
void ReplaceRecord(SeatData& data, const SeatMechanic& mechanic) {
    const auto record = std::ranges::find(data.seatMechanicDatas, mechanic.RecordType(), &SeatMechanicData::type);
    if (record != data.seatMechanicDatas.end()) *record = mechanic.ToRecord();
}

void ShowBarrierChange(const BarrierSeatMechanic& barrier) {
    ReplaceRecord(barrier.seat->seatData, barrier);
    barrier.seat->AddMechanicVisual(barrier, 0);
}

// Leaves out the height, so a block's centre and a point on the ground compare by x and z alone.
float LevelDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void LevelEditorManager::Combine() {
    const Ref<Seat> seat = HeldSeat();
    if (!seat) return;
    const Ref<Seat> partner = seat->CheckNearestCombinableSeat();
    if (!partner) return Log::Warning("No nearest seat found");
    if (!CanTake<CombinedSeatMechanic>(*seat)) return;

    // The halves keep their distance for good, so it must be whole cells.
    seat->JumpToGrid();
    partner->JumpToGrid();
    // Each half stores the id of the other, and Delete later uses that id to find the partner.
    seat->AddMechanic(std::make_unique<CombinedSeatMechanic>(partner->UniqueID(), false));
    partner->AddMechanic(std::make_unique<CombinedSeatMechanic>(seat->UniqueID(), true));
    UI::ToastManager::Instance()->ShowToast("Combine successful, the bricks will move together now.");
}

void LevelEditorManager::Fuse() {
    const Ref<Seat> seat = HeldSeat();
    if (!seat) return;
    const Ref<Seat> other = seat->CheckNearestFusibleSeat();
    if (!other) return Log::Warning("No nearest brick found");
    // Only the other seat's colour survives a fusion, so its mechanics would be lost.
    if (!other->SeatMechanics().empty()) return Log::Warning("Cannot fuse with brick that has mechanics");
    if (!CanTake<LayeredSeatMechanic>(*seat)) return;

    // The colour is read before TakeOffBoard gives the other seat back to the pool.
    seat->AddMechanic(std::make_unique<LayeredSeatMechanic>(other->seatData.colorID));
    TakeOffBoard(other);
}

void LevelEditorManager::SwapLayeredSeatColors() {
    const Ref<Seat> seat = HeldSeat();
    if (!seat || !IsLevelEditMode()) return;
    const Ref<LayeredSeatMechanic> layer = seat->GetSeatMechanic<LayeredSeatMechanic>();
    if (!layer) return Log::Info("Selected seat has no layered mechanic; swap ignored.");

    seat->JumpToGrid();
    // Works on a copy, since the seat is about to leave the board. Its position is refreshed from
    // the board because the seat may have been dragged since the record was made.
    SeatData data = seat->seatData;
    data.position = puzzleBoardProcessor->CellOf(*seat);
    // The outer colour has to go into the layer's record before it is overwritten. With 2 outside
    // and 5 inside, the record gets 2 here and colorID becomes 5 on the next line.
    ReplaceRecord(data, LayeredSeatMechanic(data.colorID));
    data.colorID = layer->layerdSeatColorID;

    // Taking a seat away also takes its partner's half of the pair.
    const Ref<Seat> partner = seat->ConnectedSeat();
    TakeOffBoard(seat);
    if (partner) partner->JumpToGrid();
    puzzleBoardProcessor->SpawnSeat(data, !partner, 0)->SpawnVisualInstant();
    // The new seat is spawned from the same data and so keeps its uniqueID, which lets the partner
    // be tied to it again.
    if (partner) partner->AddMechanic(std::make_unique<CombinedSeatMechanic>(data.uniqueID, true));
}

void LevelEditorManager::AdjustSettlerCount(int amount) {
    const Ref<Seat> seat = HeldSeat();
    if (!seat) return;
    int& count = seat->seatData.overrideSettlerCount;
    // A 0 means no override, so the count starts from the default: with a default of 6 and an
    // amount of -1, the override goes from 0 to 6 and then to 5.
    if (count == 0) count = seat->defaultSettlerCount;
    // Added as double, so a large amount cannot overflow int on the way.
    count = TruncateToInt(static_cast<double>(count) + amount);
    seat->ResetSettlerCount();
}

void LevelEditorManager::ClearMechanic() {
    if (const Ref<Seat> seat = HeldSeat()) seat->RemoveAllMechanics();
}

void LevelEditorManager::AddSeatMechanic(std::unique_ptr<SeatMechanic> seatMechanic) {
    puzzlePlayer->AddMechanic(std::move(seatMechanic));
}

void LevelEditorManager::RemoveSeatMechanic(const std::type_info& seatMechanicType) {
    puzzlePlayer->RemoveMechanic(seatMechanicType);
}

// Update calls this only while no seat is held. An R press seen here has also gone to
// RotateElevator in the same frame, so with an elevator and a barrier piece both in reach, both
// respond.
void LevelEditorManager::HandleBarrierEdit() {
    if (Input::WasKeyPressed("B")) AddBarrierPiece(PointerOnGround());
    if (Input::WasKeyPressed("R")) TurnBarrierPiece(PointerOnGround());
}

// Puts a new piece on the seat block nearest to the point. A block must be closer than
// kBarrierReach to count, and of two equally near blocks the first one found stays.
void LevelEditorManager::AddBarrierPiece(Vec3 point) {
    Ref<Seat> seat;
    Vec3 cell;
    float shortest = kBarrierReach;
    for (const Ref<Seat> candidate : puzzleBoardProcessor->Seats()) {
        for (const Ref<SceneObject> block : candidate->seatSubBlocks) {
            const float distance = LevelDistance(block->Position(), point);
            if (distance >= shortest) continue;
            shortest = distance;
            seat = candidate;
            cell = block->Position();
        }
    }
    if (!seat) return;

    if (!seat->GetSeatMechanic<BarrierSeatMechanic>()) seat->AddMechanic(std::make_unique<BarrierSeatMechanic>());
    // Fetched again after the add, because the seat now owns the mechanic. The position is stored
    // relative to the seat, so it moves and turns with it; adding 0.0f turns a rounded -0 into
    // plain 0.
    BarrierSeatMechanic& barrier = *seat->GetSeatMechanic<BarrierSeatMechanic>();
    // Cells lie on whole units; rounding keeps the noise of a turned seat out of the file.
    barrier.barrierPoints.push_back({.localPosition = glm::round(seat->Object().ToLocal(cell)) + 0.0f});
    ShowBarrierChange(barrier);
}

// Turns the nearest piece a quarter. Distance to the cell decides first; among pieces on the same
// cell, the one whose fence is nearest to the point wins. If two pieces are both 0.3 away and
// their fences 0.4 and 1.1 away, the first is turned.
void LevelEditorManager::TurnBarrierPiece(Vec3 point) {
    Ref<BarrierSeatMechanic> chosen;
    std::size_t chosenIndex = 0;
    float shortest = kBarrierReach;
    // Starts at the maximum, so that a first piece at the very limit of reach still passes the tie
    // test.
    float shortestToFence = std::numeric_limits<float>::max();
    for (const Ref<Seat> seat : puzzleBoardProcessor->Seats()) {
        const Ref<BarrierSeatMechanic> barrier = seat->GetSeatMechanic<BarrierSeatMechanic>();
        for (std::size_t index = 0; barrier && index < barrier->barrierPoints.size(); ++index) {
            // Pieces on one cell are told apart by their fences, which stand on the edge that they face.
            const auto& [position, angles] = barrier->barrierPoints[index];
            const float distance = LevelDistance(seat->Object().ToWorld(position), point);
            const float toFence = LevelDistance(seat->Object().ToWorld(position + FromEuler(angles) * kForward), point);
            const bool isTie = std::abs(distance - shortest) < kSameDistance;
            if (isTie ? toFence >= shortestToFence : distance > shortest) continue;
            chosen = barrier;
            chosenIndex = index;
            shortest = distance;
            shortestToFence = toFence;
        }
    }
    if (!chosen) return;
    // In degrees and not wrapped: four turns from 0 give 360, which faces the same way.
    chosen->barrierPoints[chosenIndex].localEuler.y += 90;
    ShowBarrierChange(*chosen);
}

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
