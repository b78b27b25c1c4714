/*
 * Turns the live board back into a level record. Each piece supplies its stored data, and its
 * position is replaced by the cell it now stands nearest to, so moves made since the build are
 * captured. The export needs level data to have been set, and gives nothing otherwise. A board
 * that is not ready is still exported, and the closing validation only logs.
 */
#include "game/gameplay/board/PuzzleBoardProcessor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/Database.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/settlers/Elevator.h"
#include "game/gameplay/settlers/Settler.h"
#include "game/gameplay/settlers/WoodBox.h"

namespace Corvane::Quarrow::Scripts {
namespace {

SeatData Export(const Seat& seat, Vec2i cell) {
    // SpawnSeat hands Init a position in world units, whereas a level record holds grid positions,
    // so the copied field has to be replaced.
    SeatData data = seat.seatData;
    data.position = cell;
    return data;
}

SettlerData Export(const Settler& settler, Vec2i cell) {
    SettlerData data = settler.Data();
    data.gridPos = cell;
    data.colorIndex = Database::Instance().IndexOfColor(settler.GetColor());
    return data;
}

ElevatorData Export(const Elevator& elevator, Vec2i cell) {
    ElevatorData data = elevator.DataRef();
    data.position = data.gridPos = cell;
    // The floored modulo brings negative angles into range too: -90 becomes 270 and 450 becomes
    // 90.
    data.rotationY = glm::mod(data.rotationY, 360.0f);
    data.settlerDataList = elevator.GetCompleteSettlerDataList();
    return data;
}

template <class Piece>
auto ExportAll(const PuzzleBoardProcessor& board, const std::vector<Ref<Piece>>& pieces) {
    // The matching Export overload decides the record type. The expression is never evaluated, so
    // an empty list is fine here.
    std::vector<decltype(Export(*pieces.front(), {}))> records;
    for (const Ref<Piece> piece : pieces) {
        // Empty references are skipped, so the records can be fewer than the list entries.
        if (piece) records.push_back(Export(*piece, board.CellOf(*piece)));
    }
    return records;
}

/// The halves of a pair name each other by id, so numbering the seats by their position would part them.
bool NeedsOwnIDs(const std::vector<Ref<Seat>>& seats) {
    bool hasPair = false;
    bool isRenumbered = false;
    for (int index = 0; index < std::ssize(seats); ++index) {
        hasPair |= static_cast<bool>(seats[index]->GetSeatMechanic<CombinedSeatMechanic>());
        // SpawnPieces numbers seats by index unless the record says otherwise. Ids 0, 1, 2 survive
        // that; ids 0, 2, 3 do not, and a pair among them would lose its partner.
        isRenumbered |= seats[index]->UniqueID() != index;
    }
    return hasPair && isRenumbered;
}

}  // namespace

std::optional<LevelData> PuzzleBoardProcessor::GetCurrentBoardStateAsLevelData(Hardness hardness,
                                                                               int durationInSeconds) {
    if (!_currentLevelData) {
        Log::Error("No level data available to export from");
        return std::nullopt;
    }
    if (!_isBoardReady) Log::Warning("Board is not ready yet. Some data might be incomplete.");

    LevelData level;
    level.groundData = {_gridSize, _currentObstaclePositions};
    level.seats = ExportAll(*this, _seats);
    level.settlers = ExportAll(*this, _settlers);
    level.elevators = ExportAll(*this, _elevators);
    // UpdateWoodBoxCount lets go of the box at zero hammers, and this search can find it again
    // below this object. If it finds none, the remembered box is kept.
    if (const Ref<WoodBox> box = Object().GetComponentInChildren<WoodBox>()) _woodBox = box;
    if (_woodBox) {
        _woodBox->GrabBoxData();
        level.woodBoxDatas = {_woodBox->woodBoxData};
    }
    level.durationInSeconds = durationInSeconds;
    level.hardness = hardness;
    level.cameraDistanceMultiplier = currentCameraDistanceMultiplier;
    level.hasConfiguredUniqueIDs = NeedsOwnIDs(_seats);
    ValidateExportedLevelData(level);
    return level;
}

void PuzzleBoardProcessor::ValidateExportedLevelData(const LevelData& levelData) {
    const std::vector<Vec2i>& obstacles = levelData.groundData.obstaclePositions;
    if (levelData.seats.empty()) Log::Warning("Exported level data has no seats");
    if (obstacles.empty()) Log::Warning("Exported level data has no obstacles");
    if (levelData.settlers.empty()) Log::Info("Exported level data has no settlers");
    if (levelData.elevators.empty()) Log::Info("Exported level data has no elevators");
    if (levelData.woodBoxDatas.empty()) Log::Info("Exported level data has no wood box");
    Log::Info("Level data export summary: {} seats, {} settlers, {} elevators, {} wood box, {} obstacles",
              levelData.seats.size(), levelData.settlers.size(), levelData.elevators.size(),
              levelData.woodBoxDatas.size(), obstacles.size());
}

}  // namespace Corvane::Quarrow::Scripts
