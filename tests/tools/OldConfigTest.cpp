/*
 * Checks the conversion of old level configs into the current level record. Small configs pin down
 * one rule each: the added ring and doubled coordinates, rotations, mechanics, elevators and their
 * queues, and the refusal of numbers that would overflow. The samples in the database are then
 * converted as a whole, compared with stored records and tested for being winnable. At the end a
 * converted level is handed to a live board.
 */
#include <gmock/gmock.h>

#include "tests/support/TestBoard.h"
#include "tests/tools/KnownRecord.h"
#include "tests/tools/Winnable.h"
#include "tools/oldconfig/OldConfigConversion.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

LevelData Convert(PlumefallLevelConfig config) {
    return ConvertOldConfig(std::move(config), Database::Instance());
}

// Puts the seat alone on a board of 6 by 5. at(0) throws if the conversion drops it.
SeatData ConvertSeat(SeatConfig seat) {
    return Convert({.BoardSize = {6, 5}, .Seats = {seat}}).seats.at(0);
}

TEST(OldConfig, TheBoardGainsARingAndIsDoubled) {
    const LevelData level = Convert({.BoardSize = {6, 5},
                                     .LevelDuration = 75,
                                     .Settlers = {{.BombTimer = 9, .GridPos = {0, 4}, .ColorIndex = 2}},
                                     .ObstaclePositions = {{3, 3}, {3, 3}},
                                     .CrateConfigs = {{}},
                                     .DifficultyType = LevelDifficultyType::veryHard});

    // The ring makes 6 by 5 into 8 by 7, and doubling gives 16 by 14. A position moves one cell in
    // and is doubled as well, so (3, 3) becomes (8, 8).
    EXPECT_EQ(level.groundData.gridSize, Vec2i(16, 14));
    const std::vector<Vec2i>& holes = level.groundData.obstaclePositions;
    // The obstacle that is listed twice counts once. The ring adds 8 * 7 - 6 * 5 = 26 cells.
    ASSERT_EQ(holes.size(), 1 + 26);
    EXPECT_THAT(std::span(holes).first(4), ElementsAre(Vec2i(8, 8), Vec2i(0, 0), Vec2i(0, 12), Vec2i(2, 0)));
    EXPECT_EQ(holes.back(), Vec2i(14, 10));
    // Only position and colour are expected, so the bomb timer leaves no trace in the settler.
    EXPECT_THAT(level.settlers, ElementsAre(SettlerData{.gridPos = {2, 10}, .colorIndex = 2}));
    EXPECT_TRUE(level.woodBoxDatas.empty());
    EXPECT_EQ(level.durationInSeconds, 75);
    EXPECT_EQ(level.hardness, Hardness::Superhard);
}

TEST(OldConfig, SeatsAreTurnedAndMirrored) {
    struct Case {
        int shape, turns;
        bool isMirrored;
        const char* shapeID;
        int rotation;
    };
    // Five quarter turns stay 450 and are not reduced to 90. Mirroring changes the rotation of
    // shape 3 but swaps shape 6 for 7, and an unknown shape passes through unchanged.
    for (auto [shape, turns, isMirrored, shapeID, rotation] :
         {Case{3, 5, false, "3", 450}, Case{3, -4, true, "3", 270}, Case{6, 5, true, "7", 450},
          Case{99, 1, true, "99", 90}}) {
        const SeatData seat =
            ConvertSeat({.GridPos = {2, 3}, .SeatID = shape, .Rotation = turns, .IsMirrored = isMirrored});
        EXPECT_EQ(seat.position, Vec2i(6, 8));
        EXPECT_EQ(seat.shapeID, shapeID);
        EXPECT_EQ(seat.rotation, rotation) << "shape " << shape;
    }
}

TEST(OldConfig, ArrowsComeBeforeTheLayer) {
    // Colour -1 and the lock "None" both mean that there is no such mechanic.
    EXPECT_TRUE(ConvertSeat({.InnerBrickColorIndex = -1, .AxisLockType = "None"}).seatMechanicDatas.empty());
    for (auto [text, axis] : {std::pair{"Horizontal", 0}, {"Vertical", 1}, {"", 1}}) {
        const auto mechanics = ConvertSeat({.InnerBrickColorIndex = 3, .AxisLockType = text}).seatMechanicDatas;
        ASSERT_EQ(mechanics.size(), 2);
        // The order in the list is part of the result: the arrow comes first even though the
        // config names the layer's colour first.
        EXPECT_EQ(mechanics[0].type, "Corvane.Quarrow.Scripts.PointerSeatMechanic");
        EXPECT_THAT(mechanics[0].mechanicSerialized, HasSubstr(fmt::format(R"("lockedAxis":{})", axis)));
        EXPECT_THAT(mechanics[1].mechanicSerialized, HasSubstr(R"("layerdSeatColorID":3)"));
    }
}

TEST(OldConfig, AnElevatorFacesTheBoardAndOpensTheRingInFrontOfIt) {
    struct Case {
        Vec2i cell;
        Vec3 facing;
        float yaw;
        std::optional<Vec2i> opened;
    };
    // The ring cell in front is opened only if the elevator stands outside the ring. From (2, -2)
    // facing +z that is (2, -1), which converts to (6, 0). From (2, 5) the cell in front is
    // already on the board. A facing that is almost zero gives yaw 0 and opens nothing.
    for (const auto& [cell, facing, yaw, opened] :
         {Case{{2, -2}, {0, 0, 1}, 0, Vec2i(6, 0)}, Case{{-2, 1}, {1, 0, 0}, 90, Vec2i(0, 4)},
          Case{{2, 5}, {0, 0, -1}, 180, {}}, Case{{2, -1}, {0.005f, 0, 0.005f}, 0, {}}}) {
        const LevelData level = Convert({.BoardSize = {6, 5}, .ElevatorConfigs = {{cell, facing}}});
        EXPECT_FLOAT_EQ(level.elevators.at(0).rotationY, yaw);
        EXPECT_EQ(level.groundData.obstaclePositions.size(), opened ? 25 : 26);
        // Where nothing is opened, (-1, -1) stands in. No hole lies there, so the check then
        // passes by itself and the count above does the work.
        EXPECT_THAT(level.groundData.obstaclePositions, Not(Contains(opened.value_or(Vec2i(-1)))));
    }
}

TEST(OldConfig, AQueueMayBeColoursRecordsOrBoth) {
    const ElevatorConfig colors{.GridPos = {1, 2}, .SettlerColorsList = {2, 5}};
    const ElevatorConfig records{.SettlerConfig = {{.ColorIndex = 7}}};
    const ElevatorConfig both{.GridPos = {1, 2}, .SettlerColorsList = {2}, .SettlerConfig = records.SettlerConfig};

    EXPECT_EQ(colors.GetNormalizedSettlers().at(1).ColorIndex, 5);
    EXPECT_EQ(colors.GetNormalizedSettlers().at(1).GridPos, Vec2i(1, 2));
    EXPECT_THAT(records.GetNormalizedSettlerColors(), ElementsAre(7));
    // When both forms are filled, each getter prefers its own and does not merge them. Only the
    // conversion joins the two.
    EXPECT_THAT(both.GetNormalizedSettlerColors(), ElementsAre(2));
    EXPECT_EQ(both.GetNormalizedSettlers().at(0).ColorIndex, 7);
    // The record comes first with its own cell, (0, 0), which becomes (2, 2). The plain colour
    // takes the elevator's cell (1, 2), which becomes (4, 6).
    EXPECT_THAT(Convert({.ElevatorConfigs = {both}}).elevators.at(0).settlerDataList,
                ElementsAre(SettlerData{{2, 2}, 7}, SettlerData{{4, 6}, 2}));
}

// Adding the ring, doubling or multiplying by 90 would overflow an int here, so the conversion
// must throw and not wrap round.
TEST(OldConfig, AbsurdNumbersAreRefused) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    EXPECT_THROW(Convert({.BoardSize = {kHuge, 1}}), std::out_of_range);
    EXPECT_THROW(ConvertSeat({.GridPos = {0, kHuge}}), std::out_of_range);
    EXPECT_THROW(ConvertSeat({.Rotation = kHuge}), std::out_of_range);
}

TEST(OldConfig, EverySampleConvertsToItsKnownRecordWhichCanBeWon) {
    Database& database = Database::Instance();
    const int count = static_cast<int>(database.plumefallLevelConfigJsons.size());
    for (int index = 0; index < count; ++index) {
        const std::string& sample = database.plumefallLevelConfigJsons[index];
        const LevelData level = Convert(database.GetPlumefallLevelConfig<PlumefallLevelConfig>(index).value());
        // Compares the formatted text, so a change in the order or layout of the fields fails as
        // well as a changed value.
        EXPECT_EQ(json::ToText(level, json::Style::Pretty), testing::KnownRecordOf(sample)) << sample;
        EXPECT_TRUE(testing::IsWinnable(level)) << sample;
    }
    // An index one past the last sample must still give a config, because the lookup starts again
    // from the beginning.
    EXPECT_TRUE(database.GetPlumefallLevelConfig<PlumefallLevelConfig>(count)) << "there are enough to loop back";
}

TEST(OldConfig, TheBoardCanTakeOneAsItsNextRecord) {
    // Has to exist before the board is fetched and for as long as the reference is used.
    const testing::TestBoard table;
    PuzzleBoardProcessor& board = testing::BoardView::Board();

    const LevelData level = ConvertAndSetLevelData(board, {.BoardSize = {6, 5}});

    EXPECT_EQ(level.groundData.gridSize, Vec2i(16, 14));
    // The returned level and the one that the board now holds must be equal, so a caller may use
    // either.
    EXPECT_EQ(board.CurrentLevelData(), level);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
