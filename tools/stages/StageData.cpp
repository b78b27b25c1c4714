/*
 * Does the cell geometry for stages: it measures a board, finds its holes and fits seat shapes to
 * boxes. A match compares cell sets after both are moved to (0, 0), trying each shape in four
 * quarter turns, and then works out where the turned pivot lies on the stage. `Minimum` is the
 * common step, and since it checks each cell for plausibility, the work built on it throws for a
 * cell far outside any board.
 */
#include "tools/stages/StageData.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "tools/ImportedCell.h"

namespace Corvane::Quarrow::Scripts::TarnwickData {
namespace {

/// The smallest x and the smallest y of cells, of which there must be some.
Vec2i Minimum(StageData::CellList cells) {
    // Taken for x and y separately, so the result need not be one of the cells: (2, 5) and (4, 1)
    // give (2, 1).
    Vec2i least = cells.front();
    for (Vec2i cell : cells) least = glm::min(least, RequirePlausibleCell(cell));
    return least;
}

// Pairs are used because `Vec2i` has no ordering for a set. Repeated cells merge.
std::set<std::pair<int, int>> AsSet(StageData::CellList cells) {
    std::set<std::pair<int, int>> set;
    for (Vec2i cell : cells) set.emplace(cell.x, cell.y);
    return set;
}

Vec2i Rotated(Vec2i cell, int quarterTurns) {
    // One turn takes (1, 0) to (0, 1), the next to (-1, 0).
    for (int turn = 0; turn < quarterTurns; ++turn) cell = {-cell.y, cell.x};
    return cell;
}

}  // namespace

BoardAnalysisResult StageData::AnalyzeBoard() const {
    BoardAnalysisResult result;
    if (Cells.empty()) return result;

    std::vector<Vec2i> floor;
    // Starts from a real cell, since starting from 0 would be wrong for a board that lies wholly
    // at negative coordinates.
    result.maxPosition = Cells.front().Index;
    for (const CellData& cell : Cells) {
        floor.push_back(cell.Index);
        result.maxPosition = glm::max(result.maxPosition, cell.Index);
        (cell.Cat ? result.catPositions : result.emptyCellPositions).push_back(cell.Index);
    }
    // Has to come before the loops over the rectangle: it throws for an implausible cell, which
    // would otherwise stretch them enormously.
    result.minPosition = Minimum(floor);
    // Both ends belong to the board, hence the 1: from 2 to 6 is 5 cells.
    result.boardSize = result.maxPosition - result.minPosition + 1;

    const auto floorSet = AsSet(floor);
    for (int x = result.minPosition.x; x <= result.maxPosition.x; ++x)
        for (int y = result.minPosition.y; y <= result.maxPosition.y; ++y)
            if (!floorSet.contains({x, y})) result.obstacles.emplace_back(x, y);

    result.totalCells = result.boardSize.x * result.boardSize.y;
    // Counts list entries. Occupied cells and obstacles add up to the total as long as no cell is
    // listed twice.
    result.occupiedCells = static_cast<int>(Cells.size());
    result.obstacleCount = static_cast<int>(result.obstacles.size());
    result.cellsWithCats = static_cast<int>(result.catPositions.size());
    result.cellsWithoutCats = static_cast<int>(result.emptyCellPositions.size());
    return result;
}

std::optional<SeatMatchResult> StageData::FindMatchingSeat(CellList inputCells, const Database* database) {
    if (inputCells.empty() || !database) return std::nullopt;
    const std::vector<Vec2i> target = NormalizeCells(inputCells);
    for (const SeatDefinition& definition : database->seatDefinitions) {
        for (int turns = 0; turns < 4; ++turns) {
            const std::vector<Vec2i> rotated = RotateCells(definition.cells, turns);
            if (!AreCellListsEqual(target, NormalizeCells(rotated))) continue;
            // Uses the turned cells before normalizing, because the pivot was turned in that same
            // frame.
            const Vec2i position = CalculatePosition(inputCells, rotated, Rotated(definition.pivotCell, turns));
            return SeatMatchResult{&definition, position, turns * 90};
        }
    }
    return std::nullopt;
}

std::vector<Vec2i> StageData::NormalizeCells(CellList cells) {
    if (cells.empty()) return {};
    const Vec2i least = Minimum(cells);
    std::vector<Vec2i> normalized;
    for (Vec2i cell : cells) normalized.push_back(cell - least);
    return normalized;
}

std::vector<Vec2i> StageData::RotateCells(CellList cells, int rotation) {
    std::vector<Vec2i> rotated;
    for (Vec2i cell : cells) rotated.push_back(Rotated(cell, rotation));
    return rotated;
}

bool StageData::AreCellListsEqual(CellList a, CellList b) {
    // The sizes are compared as well because sets merge repeats.
    return a.size() == b.size() && AsSet(a) == AsSet(b);
}

Vec2i StageData::CalculatePosition(CellList inputCells, CellList rotatedSeatCells, Vec2i rotatedPivot) {
    if (inputCells.empty() || rotatedSeatCells.empty()) return {0, 0};
    // Shifts the turned shape's lowest corner onto the box's, and the pivot with it. For a box at
    // (4, 7), (5, 7) and a shape turned to (0, 0), (-1, 0) with its pivot at (0, 0), that is (4,
    // 7) - (-1, 0) + (0, 0) = (5, 7).
    return Minimum(inputCells) - Minimum(rotatedSeatCells) + rotatedPivot;
}

int StageData::GetSeatDefinitionIndex(const SeatDefinition* seatDefinition, const Database& database) {
    for (int index = 0; index < std::ssize(database.seatDefinitions); ++index)
        if (&database.seatDefinitions[index] == seatDefinition) return index;
    return 0;
}

std::string Describe(Vec2i cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

std::string Describe(StageData::CellList cells) {
    std::string text;
    for (Vec2i cell : cells) text += (text.empty() ? "" : ", ") + Describe(cell);
    return text;
}

}  // namespace Corvane::Quarrow::Scripts::TarnwickData
