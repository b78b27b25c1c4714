#pragma once

#include <span>
#include <string>

#include "game/data/Database.h"
#include "tools/stages/StageRecords.h"

namespace Corvane::Quarrow::Scripts::TarnwickData {

/// Which of our seat shapes covers a box's cells, and how.
struct SeatMatchResult {
    /// Points into `Database::seatDefinitions`.
    const SeatDefinition* seatDefinition = nullptr;
    /// The stage cell under the shape's pivot.
    Vec2i position{};
    /// Degrees counter-clockwise, which is the other way round from a seat's yaw.
    int rotation = 0;
};

/// The rectangle round a stage's cells and what is in it, in the stage's own coordinates.
struct BoardAnalysisResult {
    Vec2i boardSize{};
    std::vector<Vec2i> obstacles;
    int totalCells = 0;
    int occupiedCells = 0;
    int obstacleCount = 0;
    Vec2i minPosition{};
    Vec2i maxPosition{};
    int cellsWithCats = 0;
    int cellsWithoutCats = 0;
    std::vector<Vec2i> catPositions;
    std::vector<Vec2i> emptyCellPositions;
};

struct Data {
    std::string Key;
};

/// The root of a stage file, and its conversion into a level. Whatever works on cells throws `std::out_of_range` for
/// one that lies far outside any board.
struct StageData : Data {
    using CellList = std::span<const Vec2i>;

    int Index = 0;
    TarnwickData::Difficulty Difficulty{};
    int TimeLimit = 0;
    /// Holes are the cells that this list leaves out.
    std::vector<CellData> Cells;
    std::vector<BoxData> Boxes;
    std::vector<BoxGroupData> Groups;
    std::vector<ScratcherData> Scratchers;
    std::vector<RopeData> Ropes;

    /// Moves the board to (0, 0) if it starts elsewhere. A box that matches no shape is left out with a warning.
    /// None, with an error logged, without a database.
    std::optional<LevelData> ConvertToLevelData(const Database* database) const;

    BoardAnalysisResult AnalyzeBoard() const;

    /// The first shape in the database's order that fits, with its least rotation.
    static std::optional<SeatMatchResult> FindMatchingSeat(CellList inputCells, const Database* database);

    /// Moved so that the smallest x and the smallest y are 0.
    static std::vector<Vec2i> NormalizeCells(CellList cells);
    /// By quarter turns, counter-clockwise.
    static std::vector<Vec2i> RotateCells(CellList cells, int rotation);
    /// In any order.
    static bool AreCellListsEqual(CellList a, CellList b);
    static Vec2i CalculatePosition(CellList inputCells, CellList rotatedSeatCells, Vec2i rotatedPivot);
    /// 0 for a definition that is not one of the database's.
    static int GetSeatDefinitionIndex(const SeatDefinition* seatDefinition, const Database& database);

    /// A lift is listed on the cell that it serves, with the direction in which it stands.
    static Vec2i ShiftElevatorPosition(Vec2i position, Direction direction);
    /// The yaw of an elevator that stands in that direction and faces back.
    static float GetRotationFromDirection(Direction direction);
    /// For a queue: only the colours are kept.
    static std::vector<SettlerData> ConvertCatsToSettlers(std::span<const CatData> cats);

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, Key, Index, Difficulty, TimeLimit, Cells, Boxes, Groups, Scratchers, Ropes);
    }
};

/// "(4, 7)".
std::string Describe(Vec2i cell);

/// "(4, 7), (5, 7)".
std::string Describe(StageData::CellList cells);

}  // namespace Corvane::Quarrow::Scripts::TarnwickData
