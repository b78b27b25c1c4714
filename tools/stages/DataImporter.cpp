/*
 * Turns stage texts into log reports, either for one stage or for the whole list. Loading one
 * stage parses its text into the shared `stageData` and hands that to three reports in turn: box
 * matches, board analysis and a trial conversion. These reports only read the stage they are
 * given, so each can also be called alone. The batch check leaves `stageData` untouched: it parses
 * each text into a local stage, adds to one tally and prints the tally at the end. The matching,
 * analysis and conversion themselves are done by `StageData`.
 */
#include "tools/stages/DataImporter.h"

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Corvane::Quarrow::Scripts::TarnwickData {
namespace {

// Logs the error itself, so a caller only has to return when this is false.
bool HasStage(const StageData* stage) {
    if (!stage) Log::Error("StageData is null. Please load stage data first.");
    return stage != nullptr;
}

// The cast comes before the division because two ints would divide to 0 for any part smaller than
// the whole. 30 of 40 gives 75. A whole of 0, as on a board without cells, gives 0 instead of
// dividing by zero.
float Percent(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) * 100 : 0;
}

// The conversion casts a stage's difficulty to `Hardness` without a range check, so a value
// without an enumerator here is shown as its number.
std::string NameOf(Hardness hardness) {
    switch (hardness) {
        case Hardness::Normal: return "Normal";
        case Hardness::Hard: return "Hard";
        case Hardness::Superhard: return "Superhard";
    }
    return std::to_string(static_cast<int>(hardness));
}

// The positions are in the stage's own coordinates, not moved to (0, 0) as in a converted level.
// The numbering starts at 1.
void ReportObstacles(const std::vector<Vec2i>& obstacles) {
    if (obstacles.empty()) return Log::Info("<color=green>No obstacles found - board is completely filled</color>");
    Log::Info("<color=yellow>Obstacles (Carved-out positions):</color>");
    for (std::size_t i = 0; i < obstacles.size(); ++i)
        Log::Info("<color=yellow>  {}. {}</color>", i + 1, Describe(obstacles[i]));
}

// The board size here has been through `CellToGrid`, so it is not in the stage cells that
// `AnalyzeBoard` prints. The seat count can be lower than the stage's box count, because boxes
// that yield no seat are left out.
void ReportLevel(const LevelData& level) {
    Log::Info("<color=green>Conversion successful!</color>");
    Log::Info("<color=white>Level Data Summary:</color>");
    Log::Info("<color=white>  - Seats: {}</color>", level.seats.size());
    Log::Info("<color=white>  - Settlers: {}</color>", level.settlers.size());
    Log::Info("<color=white>  - Elevators: {}</color>", level.elevators.size());
    Log::Info("<color=white>  - Wood Boxes: {}</color>", level.woodBoxDatas.size());
    Log::Info("<color=white>  - Obstacles: {}</color>", level.groundData.obstaclePositions.size());
    Log::Info("<color=white>  - Board Size: {}</color>", Describe(level.groundData.gridSize));
    Log::Info("<color=white>  - Duration: {}s</color>", level.durationInSeconds);
    Log::Info("<color=white>  - Difficulty: {}</color>", NameOf(level.hardness));
}

}  // namespace

// The optional is tested first, since reading an empty one is undefined. Trimming makes " null "
// followed by a line break count as no text too.
bool DataImporter::HoldsText(const std::optional<std::string>& text) {
    return text && !strings::Trim(*text).empty() && strings::Trim(*text) != "null";
}

void DataImporter::LoadStageData(int index) {
    // Cleared before any check, so that a bad index or a text that fails to parse leaves an empty
    // stage and not the one loaded before.
    stageData = {};
    // `std::ssize` is signed, which keeps the comparison with an int free of unsigned conversion.
    // With three texts the valid indexes are 0 to 2.
    if (index < 0 || index >= std::ssize(CatGatesTextAssets))
        return Log::Error("Index {} is out of range for CatGatesTextAssets.", index);
    // `HoldsText` is false for a missing text as well, so this test has to come first to give it a
    // message of its own.
    if (!CatGatesTextAssets[index]) return Log::Error("TextAsset at index {} is null.", index);
    if (!HoldsText(CatGatesTextAssets[index]))
        return Log::Error("Failed to parse StageData from TextAsset at index {}.", index);

    // The assignment happens only once parsing has succeeded. A malformed text throws out of this
    // method, and no report is given.
    stageData = json::FromText<StageData>(*CatGatesTextAssets[index]);
    Log::Info("Successfully loaded StageData for index {}.", index);
    // Without a database this report and the conversion log an error and return, while the board
    // analysis still runs.
    FindMatchesForAllBoxes(&stageData);
    AnalyzeBoard(&stageData);
    ConvertStageDataToLevelData(&stageData);
}

// The stage is tested before the database, and `||` stops at the first failure, so only one error
// is logged.
void DataImporter::FindMatchesForAllBoxes(const StageData* stage) const {
    if (!HasStage(stage) || !HasDatabase()) return;
    if (stage->Boxes.empty()) return Log::Warning("No boxes found in the loaded stage data.");
    Log::Info("<color=cyan>=== Finding matches for {} boxes ===</color>", stage->Boxes.size());
    // The number reported is the place in `Boxes`, not the box's own `Index` field.
    for (int index = 0; index < std::ssize(stage->Boxes); ++index) ReportMatch(stage->Boxes[index], index);
    Log::Info("<color=cyan>=== Match analysis complete ===</color>");
}

// Prints what `StageData::AnalyzeBoard` computes and needs no database, hence static.
void DataImporter::AnalyzeBoard(const StageData* stage) {
    if (!HasStage(stage)) return;
    const BoardAnalysisResult board = stage->AnalyzeBoard();
    Log::Info("<color=cyan>=== BOARD ANALYSIS ===</color>");
    Log::Info("<color=white>Board Size: {} x {}</color>", board.boardSize.x, board.boardSize.y);
    Log::Info("<color=white>Board Bounds: {} to {}</color>", Describe(board.minPosition), Describe(board.maxPosition));
    Log::Info("<color=white>Total Cells in Rectangle: {}</color>", board.totalCells);
    Log::Info("<color=white>Occupied Cells: {}</color>", board.occupiedCells);
    Log::Info("<color=white>Obstacle Count: {}</color>", board.obstacleCount);
    ReportObstacles(board.obstacles);

    Log::Info("<color=cyan>--- CAT ANALYSIS ---</color>");
    Log::Info("<color=white>Cells with Cats: {}</color>", board.cellsWithCats);
    Log::Info("<color=white>Cells without Cats: {}</color>", board.cellsWithoutCats);
    // The first share is of the whole rectangle, holes included; the two below are of the listed
    // cells only. A 5 x 4 board with 18 cells, 12 of them with cats, gives 90.0%, 66.7% and 33.3%.
    Log::Info("<color=white>Board Fill Percentage: {:.1f}%</color>", Percent(board.occupiedCells, board.totalCells));
    Log::Info("<color=white>Cat Coverage: {:.1f}% of occupied cells</color>",
              Percent(board.cellsWithCats, board.occupiedCells));
    Log::Info("<color=white>Empty Cell Coverage: {:.1f}% of occupied cells</color>",
              Percent(board.cellsWithoutCats, board.occupiedCells));
    Log::Info("<color=cyan>=== Analysis Complete ===</color>");
}

void DataImporter::ConvertStageDataToLevelData(const StageData* stage) const {
    if (!HasStage(stage) || !HasDatabase()) return;
    Log::Info("<color=cyan>=== Converting StageData to LevelData ===</color>");
    // The level lives only as long as this statement. One that lacks seats for unmatched boxes
    // still counts as converted; the warnings logged on the way tell which boxes they were.
    if (const std::optional<LevelData> level = stage->ConvertToLevelData(database)) {
        ReportLevel(*level);
    } else {
        Log::Error("<color=red>Conversion failed!</color>");
    }
    Log::Info("<color=cyan>=== Conversion Complete ===</color>");
}

void DataImporter::BatchCheckAllStages() const {
    if (!HasDatabase()) return;
    if (CatGatesTextAssets.empty()) return Log::Error("No CatGatesTextAssets found. Please assign stage files.");
    Log::Info("<color=cyan>=== Starting batch check for {} stages ===</color>", CatGatesTextAssets.size());
    BatchTally tally;
    for (int index = 0; index < std::ssize(CatGatesTextAssets); ++index) {
        // The try stands inside the loop so that an exception, from parsing or from an implausible
        // cell, ends only its own stage. What that stage had already added to the tally stays
        // there.
        try {
            CheckStage(index, tally);
        } catch (const std::exception& error) {
            Log::Error("<color=red>Stage {}: Error processing stage - {}</color>", index, error.what());
        }
    }
    ReportTally(tally);
}

// To be asked before any matching: `FindMatchingSeat` also returns none without a database, and
// every box would then be reported as unmatched.
bool DataImporter::HasDatabase() const {
    if (!database) Log::Error("Database is null. Please assign a Database reference.");
    return database != nullptr;
}

void DataImporter::ReportMatch(const BoxData& box, int index) const {
    // Tested first because `FindMatchingSeat` returns none for no cells as well, which would turn
    // this warning into a match error.
    if (box.Cells.empty()) return Log::Warning("<color=yellow>Box {}: No cells found</color>", index);
    const std::optional<SeatMatchResult> match = StageData::FindMatchingSeat(box.Cells, database);
    if (!match)
        return Log::Error("<color=red>Box {}: NO MATCH FOUND</color>\n  - Cells: {}", index, Describe(box.Cells));
    // The position is the stage cell under the shape's pivot, which need not be the box's lowest
    // corner. The rotation is 0, 90, 180 or 270.
    Log::Info(
        "<color=green>Box {}: MATCH FOUND</color>\n"
        "  - Seat Definition: {}\n  - Position: {}\n  - Rotation: {}°\n  - Cells: {}",
        index, match->seatDefinition->name, Describe(match->position), match->rotation, Describe(box.Cells));
}

// The index must be in range, as the loop in `BatchCheckAllStages` ensures. A missing or blank
// text is only a warning and does not enter the tally.
void DataImporter::CheckStage(int index, BatchTally& tally) const {
    const std::optional<std::string>& text = CatGatesTextAssets[index];
    if (!text) return Log::Warning("<color=yellow>Stage {}: TextAsset is null, skipping</color>", index);
    if (!HoldsText(text)) return Log::Warning("<color=yellow>Stage {}: Failed to deserialize, skipping</color>", index);
    const auto stage = json::FromText<StageData>(*text);
    // Counted after parsing, so a text that throws is not among the processed stages.
    ++tally.stages;
    if (stage.Boxes.empty()) return;

    const std::size_t boxCount = stage.Boxes.size();
    int unmatched = 0;
    for (std::size_t box = 0; box < boxCount; ++box) {
        const std::vector<Vec2i>& cells = stage.Boxes[box].Cells;
        // A box without cells is counted as checked, but below it gets only a warning and does not
        // count as unmatched.
        ++tally.boxes;
        if (cells.empty()) {
            Log::Warning("<color=yellow>Stage {}, Box {}: No cells found</color>", index, box);
        } else if (!StageData::FindMatchingSeat(cells, database)) {
            Log::Error("<color=red>Stage {}, Box {}: NO MATCH</color>\n  - Cells: {}", index, box, Describe(cells));
            ++unmatched;
            ++tally.unmatchedBoxes;
        }
    }
    if (unmatched == 0)
        return Log::Info("<color=green>Stage {}: All {} boxes matched successfully</color>", index, boxCount);
    // Added once per stage, however many boxes failed. A stage with 2 unmatched boxes out of 12
    // adds 2 to `unmatchedBoxes` and one entry here, and the entries are in ascending order.
    tally.failingStages.push_back(index);
    Log::Error("<color=red>Stage {}: {} unmatched boxes out of {} total boxes</color>", index, unmatched, boxCount);
}

// The stage total can be lower than the number announced at the start: of 10 texts with one
// missing and one malformed, 8 are counted as processed.
void DataImporter::ReportTally(const BatchTally& tally) {
    Log::Info("<color=cyan>=== BATCH CHECK SUMMARY ===</color>");
    Log::Info("<color=white>Total stages processed: {}</color>", tally.stages);
    Log::Info("<color=white>Total boxes checked: {}</color>", tally.boxes);
    Log::Info("<color=white>Total unmatched boxes: {}</color>", tally.unmatchedBoxes);
    Log::Info("<color=white>Stages with unmatched boxes: {}</color>", tally.failingStages.size());
    if (tally.failingStages.empty()) {
        Log::Info("<color=green>All stages have matching seat definitions for their boxes!</color>");
    } else {
        Log::Error("<color=red>Stages with unmatched boxes: {}</color>", fmt::join(tally.failingStages, ", "));
    }
    Log::Info("<color=cyan>=== Batch check complete ===</color>");
}

}  // namespace Corvane::Quarrow::Scripts::TarnwickData
