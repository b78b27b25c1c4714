/*
 * Runs stage data through conversion into levels and through the stage checker, and compares the
 * results and logged lines with expected values. The helpers below go from an index in the shared
 * `Database` to sample text, `StageData` and `LevelData`, while other conversion tests build a
 * stage by hand. The checker tests drive `DataImporter` directly, and the last one starts the
 * built program to look at its exit code and output.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Process.h"
#include "tests/tools/KnownRecord.h"
#include "tests/tools/Winnable.h"
#include "tools/stages/DataImporter.h"

namespace Corvane::Quarrow::Scripts::TarnwickData {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;
namespace LogWatch = testing::LogWatch;

// Box 0 covers two cells that touch at a corner, which matches no seat definition, and box 1 has
// no cells. The batch test expects 1 unmatched box out of 2 from it, so an empty box counts
// towards the total but not as unmatched.
constexpr const char* kUnmatchedStage = R"({"Boxes":[{"Cells":[{"x":0,"y":0},{"x":1,"y":1}]},{}]})";

// `value()` throws when the conversion returns nothing, so a test stops here instead of going on
// with an empty level.
LevelData Convert(const StageData& stage) {
    return stage.ConvertToLevelData(&Database::Instance()).value();
}

LevelData ConvertSample(int index) {
    return Convert(Database::Instance().GetStageData<StageData>(index).value());
}

std::string Sample(int index) {
    return Resources::Require(Database::Instance().stageDataJsons.at(index));
}

TEST(StageImport, EverySampleConvertsToItsKnownRecordWhichCanBeWon) {
    for (int index = 0; index < std::ssize(Database::Instance().stageDataJsons); ++index) {
        const std::string& sample = Database::Instance().stageDataJsons[index];
        const LevelData level = ConvertSample(index);
        EXPECT_EQ(json::ToText(level, json::Style::Pretty), testing::KnownRecordOf(sample)) << sample;
        // The record would also accept a level that was recorded wrongly; solving the level is a
        // check that does not depend on the record.
        EXPECT_TRUE(testing::IsWinnable(level)) << sample;
    }
}

TEST(StageImport, EveryShapeInEveryTurnLandsOnItsBoxEvenFarFromTheOrigin) {
    const Vec2i origin(-20, 7), pivot(4, 4);
    for (const SeatDefinition& shape : Database::Instance().seatDefinitions) {
        for (int turns = 0; turns < 4; ++turns) {
            // The two floor cells, (-20, 7) and (-12, 15), are opposite corners of a 9 by 9 area
            // with the pivot in its middle, which leaves room for cells that turn to negative
            // offsets.
            StageData stage{.Cells = {{origin}, {origin + 8}}, .Boxes = {{}}};
            contentgen::levels::CellSet expected;
            for (Vec2i cell : StageData::RotateCells(shape.cells, turns)) {
                // The box gets its cells with the origin, the expectation without it: a shape cell
                // (1, 0) goes in as (-15, 11) and must come out as (5, 4).
                stage.Boxes[0].Cells.push_back(origin + pivot + cell);
                expected |=
                    contentgen::levels::CellSet::Of(contentgen::levels::CellAt(pivot.x + cell.x, pivot.y + cell.y));
            }
            EXPECT_TRUE(contentgen::levels::ToPuzzle(Convert(stage)).seats.at(0).cells == expected)
                << shape.name << " turned " << turns << " times";
        }
    }
}

TEST(StageImport, GimmicksBecomeMechanicsAndUnmatchedBoxesAreLeftOut) {
    const BoxData gimmicky{.Index = 40,
                           .Cells = {{0, 0}},
                           .Gimmicks = {{.Type = BoxGimmickType::Ice, .Count = 3},
                                        {.Type = BoxGimmickType::Hidden},
                                        {.Type = BoxGimmickType::AxisLock, .Orientation = Orientation::None},
                                        {.Type = BoxGimmickType::Lock, .Color = ColorType::Sky}}};
    const LevelData level = Convert({.Boxes = {{}, {.Cells = {{0, 0}, {2, 0}}}, gimmicky}});

    EXPECT_EQ(LogWatch::Take("No matching seat definition found for box 1 with cells: (0, 0), (2, 0)"), 1);
    ASSERT_EQ(level.seats.size(), 1);
    // The id is the box's place in the list, 2, and neither its `Index` of 40 nor a number counted
    // after the left-out boxes.
    EXPECT_EQ(level.seats[0].uniqueID, 2);
    std::vector<std::string> payloads;
    for (const SeatMechanicData& mechanic : level.seats[0].seatMechanicDatas)
        payloads.push_back(mechanic.mechanicSerialized);
    // `ElementsAre` fixes number and order: four gimmicks give three payloads, as `Hidden` adds
    // none.
    EXPECT_THAT(payloads, ElementsAre(HasSubstr(R"("freezingStep":3)"), HasSubstr(R"("lockedAxis":1)"),
                                      HasSubstr(R"("colorID":8)")));
}

TEST(StageImport, OnlyStandingCatsKeepTheirFirstKeyAndLiftsStandBesideTheirCell) {
    const CatData cat{
        ColorType::Green,
        {{CatGimmickType::Butterfly}, {CatGimmickType::Key, ColorType::Red}, {CatGimmickType::Key, ColorType::Blue}}};
    const LevelData level =
        Convert({.Cells = {{.Index = {0, 0}, .Cat = cat, .Block = BlockData{BlockType::Wall}},
                           {.Index = {3, 5}, .Block = BlockData{BlockType::Lift, Direction::Left, {cat}}},
                           {.Index = {3, 4}, .Block = BlockData{BlockType::Tower, Direction::Top}}}});

    // Green becomes colour 7. The butterfly and the blue key leave no trace, and the red key,
    // which comes first, gives the final 1.
    EXPECT_THAT(level.settlers, ElementsAre(SettlerData{{0, 0}, 7, true, 1}));
    // The lift in (3, 5) faces left, so it stands at (2, 5), which is (4, 10) at two grid units a
    // cell. The tower keeps its own cell. The same cat inside the lift brings its colour but no
    // key.
    EXPECT_THAT(level.elevators,
                ElementsAre(ElevatorData{{2, 5}, {4, 10}, 90, {{.colorIndex = 7}}, ElevatorType::Normal},
                            ElevatorData{{3, 4}, {6, 8}, 180, {}, ElevatorType::Tube}));
}

TEST(StageImport, CatGatesAreKeyedByCell) {
    const auto read = [](std::string_view gates) {
        // Doubled braces stand for single ones in the format, so "null" becomes {"CatGates":null}.
        return json::FromText<BoxGimmickData>(fmt::format(R"({{"CatGates":{}}})", gates)).CatGates;
    };
    EXPECT_FALSE(read("null"));
    // Spaces and extra brackets do not matter, so the first and last key name the same cell, and
    // the later value, 6, wins.
    EXPECT_EQ(json::ToText(read(R"x({"( -1 , 2 )":5,"0,0":1,"((-1,2))":6})x")), R"x({"(-1, 2)":6,"(0, 0)":1})x");

    // "(1,)" still has two parts, so it gets past the format check that stops "(1, 2, 3)" and
    // fails at its empty y.
    const std::pair<const char*, const char*> faults[] = {
        {R"x({"(1, 2, 3)":1})x", "Invalid Vector2Int format: (1, 2, 3)"},
        {R"x({"(a, 2)":1})x", "Invalid x coordinate: a"},
        {R"x({"(1,)":1})x", "Invalid y coordinate: "},
        {R"x({"(1, 2)":1.5})x", "Expected integer value for key (1, 2)"},
        {"[]", "Unexpected token type: array"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { read(fault.first); }, ThrowsMessage<json::Error>(HasSubstr(fault.second)));
}

TEST(StageImport, RefusesAMissingDatabaseAndAbsurdCells) {
    EXPECT_FALSE(StageData().ConvertToLevelData(nullptr));
    EXPECT_EQ(LogWatch::Take("Database is null. Cannot convert StageData to LevelData."), 1);
    // Next to a cell at 0 the board would be one wider than the largest `int`. This ends in an
    // exception, while a missing database gives an empty result and a log line.
    EXPECT_THROW(Convert({.Cells = {{{0, 0}}, {{std::numeric_limits<int>::max(), 0}}}}), std::out_of_range);
}

TEST(StageChecker, ReportsOnOneStage) {
    DataImporter importer{.CatGatesTextAssets = {Sample(0), std::nullopt, "null", "{"},
                          .database = &Database::Instance()};

    importer.LoadStageData(0);
    // The bounds hold 4 * 5 = 20 cells. 95.0% is 19 of them, 26.3% is 5 of those 19, and (8, 10)
    // is the 4 by 5 board at two grid units a cell.
    for (const char* line :
         {"Box 0: MATCH FOUND</color>\n  - Seat Definition: Corner\n  - Position: (0, 1)\n  - Rotation: 270°",
          "Board Bounds: (0, 0) to (3, 4)", "  1. (2, 0)", "Board Fill Percentage: 95.0%",
          "Cat Coverage: 26.3% of occupied cells", "  - Board Size: (8, 10)", "  - Difficulty: Normal"})
        EXPECT_EQ(LogWatch::Take(line), 1) << line;

    for (auto [index, error] : {std::pair{-1, "Index -1 is out of range"},
                                {4, "Index 4 is out of range"},
                                {1, "TextAsset at index 1 is null."},
                                {2, "Failed to parse StageData"}}) {
        importer.LoadStageData(index);
        EXPECT_EQ(LogWatch::Take(error), 1);
        // Stage 0 was loaded before the loop, so empty cells show that a failed load also drops
        // the earlier stage.
        EXPECT_TRUE(importer.stageData.Cells.empty());
    }
    // Broken JSON throws out of a single load, whereas the batch below logs it and goes on.
    EXPECT_THROW(importer.LoadStageData(3), json::Error);
}

TEST(StageChecker, ABatchGoesOnPastBadFilesAndNamesTheFailingStages) {
    // Stages 1 and 2 are not counted as processed, which leaves 0, 3 and 4. Their boxes add up to
    // 2 + 2 + 0 = 4, and stage 4, without boxes, gets no line of its own.
    DataImporter{.CatGatesTextAssets = {Sample(0), std::nullopt, "{", kUnmatchedStage, "{}"},
                 .database = &Database::Instance()}
        .BatchCheckAllStages();

    for (const char* line :
         {"Stage 0: All 2 boxes matched successfully", "Stage 1: TextAsset is null, skipping",
          "Stage 2: Error processing stage - ", "Stage 3, Box 0: NO MATCH", "Stage 3, Box 1: No cells found",
          "Stage 3: 1 unmatched boxes out of 2 total boxes", "Total stages processed: 3", "Total boxes checked: 4",
          "<color=red>Stages with unmatched boxes: 3</color>"})
        EXPECT_EQ(LogWatch::Take(line), 1) << line;
    EXPECT_EQ(LogWatch::Take("Stage 4"), 0);
}

TEST(StageChecker, TheProgramFailsExactlyWhenAStageDoes) {
    const auto check = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {testing::Process::Built("quarrow-tools"), "check-stages"});
        testing::Process program(arguments);
        const int exitCode = program.ExitCode();
        // Both streams are joined, so an expectation holds whichever of them the program writes
        // to.
        return std::pair(exitCode, program.Output() + program.Errors());
    };
    const testing::TempFolder folder;
    const std::string file = folder.Path() / "stage.json";

    EXPECT_THAT(check({}), Pair(0, HasSubstr("\nAll stages have matching seat definitions for their boxes!\n")));
    EXPECT_THAT(check({"--stage", "1"}), Pair(0, HasSubstr("Conversion successful!")));
    // The file does not exist yet here; the later checks depend on what was last written to it.
    EXPECT_THAT(check({file}), Pair(1, HasSubstr("There is no stage in")));
    files::Write(file, kUnmatchedStage);
    EXPECT_THAT(check({file}), Pair(1, HasSubstr("NO MATCH")));
    files::Write(file, "{");
    EXPECT_EQ(check({file, "--stage", "0"}).first, 1);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts::TarnwickData
