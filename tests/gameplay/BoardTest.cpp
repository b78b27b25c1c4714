/*
 * Plays whole levels on a real board: a sketch is loaded, a simulated finger drags seats, time
 * runs, and the tests read the board, the player and the session. In a sketch the lowest row is y
 * = 0 and a column is two units wide, and seats are addressed by number, with A as 0. Falls, pops
 * and shrinking take time, so the checks depend on how long a test has waited, and several tests
 * interrupt these stages on purpose.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/gameplay/board/Tile.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "game/gameplay/mechanics/FreezingSeatMechanic.h"
#include "game/gameplay/seats/ObjectPoolingManager.h"
#include "game/gameplay/settlers/WoodBox.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Matchers.h"
#include "tests/support/TestBoard.h"

namespace Corvane::Quarrow::Scripts {
namespace {

namespace BoardView = testing::BoardView;
namespace LogWatch = testing::LogWatch;
using testing::IsEmpty;
using testing::IsNear;
using testing::RunFrames;
using testing::RunSeconds;
using testing::SizeIs;
using testing::Sketch;

class Board : public testing::Test, public testing::TestBoard {
public:
    template <class Piece>
    std::size_t CountAll() const {
        return board->Object().GetComponentsInChildren<Piece>().size();
    }
};

TEST_F(Board, IsWonWhenTheLastColouredSeatHasShrunkAway) {
    Load(R"(| A r r S
            | B b . .
            A red count 2
            B blue
            S stone)");
    EXPECT_EQ(board->GetSettlerRemaining(), 3);
    // B takes its settler and closes, but A is still open, so there is no win yet.
    finger.Drag(1, {{2, 0}});
    EXPECT_EQ(session->wins, 0);

    finger.PickUp(0);
    finger.Lead({{2, 2}});
    EXPECT_EQ(SeatOf(0).SettlerCount(), 1);
    finger.Move({4, 2});
    while (!SeatOf(0).IsClosing()) RunFrames(1);
    // The win belongs to the end of the shrinking, between 0.85 and 1 second after the closing
    // begins, and not to the last settler taken.
    RunSeconds(0.85);
    EXPECT_EQ(session->wins, 0);
    RunSeconds(0.15);

    EXPECT_EQ(session->wins, 1);
    // The stone seat remains and does not stand in the way of a win.
    EXPECT_THAT(board->Seats(), SizeIs(1));
    EXPECT_FALSE(player->SelectingSeat());
    EXPECT_EQ(player->Moves(), 0) << "a seat that closes in the hand is no move";
}

TEST_F(Board, ASeatWithOnePlaceTakesOneOfTwoSettlersThatItMeetsAtOnce) {
    Load(R"(| r r
            | A A
            A red count 1)");
    // The double seat moves up onto both settlers in one step, but its single place may be filled
    // once.
    finger.Drag(0, {CellOf(0) + Vec2i(0, 2)});
    EXPECT_EQ(board->GetSettlerRemaining(), 1);
}

TEST_F(Board, ARestartInTheMiddleOfAnythingLeavesAFreshLevel) {
    const LevelData level = Sketch(R"(| A b r . 1
                                      | B B . . .
                                      A red layer blue
                                      B green lock yellow
                                      1 west r r)");
    Load(level);
    const Json fresh = BoardView::Describe();

    // From the first fall through the layer's pop to the last of the shrinking.
    for (double seconds = 0.05; seconds < 1.5; seconds += 0.12) {
        finger.PickUp(0);
        // On its way the seat meets the blue settler, which pops the layer, and then the red one,
        // which fills the seat.
        finger.Move({6, 2});
        finger.Wait(seconds);
        // The finger still holds the seat here, and its release comes after the restart, so a late
        // release must not touch the new board either.
        Restart();
        finger.Release();
        WaitUntilReady();

        ASSERT_EQ(BoardView::Describe(), fresh) << "after " << seconds << " s";
        // One settler of each colour stands on the board and two wait in the elevator.
        EXPECT_EQ(CountAll<Settler>(), 4);
        const Seat& seat = SeatOf(0);
        // These are the things that closing and popping change: the scale, the cap, the outline
        // and the layer.
        EXPECT_THAT(seat.Object().LocalScale(), IsNear(Vec3(1)));
        EXPECT_EQ(seat.capTransforms.at(0)->LocalScale().z, 0);
        EXPECT_FALSE(seat.outline->IsActiveSelf());
        const SceneObject& layer = seat.seatMechanicVisual->layer->Object();
        EXPECT_TRUE(layer.IsActiveSelf() && layer.LocalPosition().y == 0);
    }
    // Play must not write into the level data, or a restart would build something else.
    EXPECT_EQ(board->CurrentLevelData(), level);
}

TEST_F(Board, ARestartDuringTheBuildSpawnsEveryPieceOnce) {
    Load(R"(| A r 1
            A red
            1 west b)");
    for (const int frames : {1, 8, 30}) {
        Restart();
        RunFrames(frames);
        // This restart cuts off the build that the first one began 1, 8 or 30 frames earlier.
        Restart();
        int reveals = 0;
        // Declared after reveals, so it is destroyed first in each pass, and the handler is not
        // left holding a reference to a dead counter.
        const Lifetime listening;
        board->OnBoardCreated.Add(listening, [&] { ++reveals; });
        RunSeconds(2);

        EXPECT_EQ(reveals, 1);
        EXPECT_THAT(board->Seats(), SizeIs(1));
        EXPECT_EQ(CountAll<Settler>(), 2);
        EXPECT_EQ(CountAll<Tile>(), 3);
    }

    Restart();
    // Clearing must also stop the build under way, which would otherwise go on spawning into the
    // empty board.
    board->ClearBoard(false);
    RunSeconds(1);
    EXPECT_EQ(CountAll<Settler>() + CountAll<Seat>() + CountAll<Tile>(), 0);
}

TEST_F(Board, TheCountdownIsHeldForTheLastSettlerOnlyWhileThatCanWin) {
    for (const bool isWinnable : {true, false}) {
        // With a count of 3 the same two settlers leave one place open, so taking the last of them
        // cannot win.
        Load(fmt::format("| A r r\nA red count {}", isWinnable ? 2 : 3));
        finger.PickUp(0);
        finger.Lead({{2, 0}});
        EXPECT_FALSE(player->IsHoldingTimer());
        finger.Move({4, 0});
        while (SeatOf(0).SettlerCount() > (isWinnable ? 0 : 1)) RunFrames(1);
        finger.Release();

        // For these frames the timer is held in both cases, while the settler is still on its way.
        for (int frame = 0; frame < 30; ++frame) {
            ASSERT_TRUE(player->IsHoldingTimer());
            RunFrames(1);
        }
        RunSeconds(0.3);
        // Without a win the hold ends, and with one it stays, so the countdown cannot run out
        // after the level is won.
        EXPECT_EQ(player->IsHoldingTimer(), isWinnable);
        RunSeconds(1);
        EXPECT_EQ(player->IsHoldingTimer(), isWinnable);
    }
}

TEST_F(Board, AWoodBoxBlocksUntilTheLastHammerIsCollected) {
    // B has three places for two settlers, so it stays open and on the board after collecting both
    // hammers.
    Load(R"(| B r! r! .
            | A = = .
            A blue
            B red count 3)");
    EXPECT_EQ(Shove(0, {6, 0}), Vec2i(0, 0));
    finger.Drag(1, {{2, 2}});
    EXPECT_EQ(Scenes::FindComponent<WoodBox>()->countLeftText->Content(), "1");

    finger.Drag(1, {{4, 2}});
    // The way is free as soon as the second hammer is in, though the box object may take up to a
    // second more to disappear.
    EXPECT_EQ(Shove(0, {6, 0}), Vec2i(6, 0));
    RunSeconds(1);
    EXPECT_EQ(CountAll<WoodBox>(), 0);
}

TEST_F(Board, ASettlersBombWaitsForTheFirstMoveAndIsDefusedByASeat) {
    LevelData level = Sketch(R"(| A . r* b*
                                A red count 2)");
    // Red, colour 1, gets 3 seconds and blue gets 6.
    for (SettlerData& settler : level.settlers) settler.bombTimer = settler.colorIndex == 1 ? 3 : 6;
    Load(level);
    RunSeconds(8);
    EXPECT_EQ(session->detonations, 0);

    finger.Drag(0, {{2, 0}});
    // The first drag starts the timers, and this one takes the red settler before its 3 seconds
    // are up.
    finger.Drag(0, {{4, 0}});
    RunSeconds(3);
    EXPECT_EQ(session->detonations, 0);
    RunSeconds(5);
    // Eight seconds after the move both times have passed, so a count of 1 means that the blue
    // bomb alone went off.
    EXPECT_EQ(session->detonations, 1);
}

TEST_F(Board, InTheEditorNothingIsCountedRefusedOrWon) {
    session->isEditMode = true;
    Load(R"(| A b r .
            A red ice 1)");
    player->SetNoCollision(true);
    // Without collision the seat passes over both settlers and takes neither, and its ice does not
    // stop the drag.
    finger.Drag(0, {{6, 0}});
    EXPECT_THAT(board->Settlers(), SizeIs(2));
    EXPECT_EQ(player->Moves(), 0);

    player->SetNoCollision(false);
    finger.Drag(0, {{4, 0}});
    // With collision on again the seat takes red on the way back and closes, yet that is no win in
    // the editor.
    EXPECT_THAT(board->Seats(), IsEmpty());
    EXPECT_EQ(session->wins, 0);
}

TEST_F(Board, ADamagedLevelIsReportedAndTheRestOfItPlays) {
    LevelData level = Sketch(R"(| A r . .
                                | B C D E
                                A red
                                B red
                                C red
                                D red
                                E red)");
    // Two units make a cell, so an odd width of 7 fits no whole number of them.
    level.groundData.gridSize.x = 7;
    level.groundData.obstaclePositions = {{40, 40}, {40, 40}};
    level.seats[0].seatMechanicDatas = {FreezingSeatMechanic(-2).ToRecord(), {"NoSuchMechanic", "{}"}};
    level.seats[1].shapeID = "99";
    level.seats[2].seatMechanicDatas = {{FreezingSeatMechanic().RecordType(), "{broken"}};
    // No seat has the number 77. The next seat names seat 0, which has no such record.
    level.seats[3].seatMechanicDatas = {CombinedSeatMechanic(77).ToRecord()};
    level.seats[4].seatMechanicDatas = {CombinedSeatMechanic(0).ToRecord()};
    level.settlers.push_back({.gridPos = Vec2i(std::numeric_limits<int>::min())});
    Load(level);

    for (const auto* report : {"grid size 7 by 4", "Seat 1 is left out", "FreezingSeatMechanic is left out",
                               "Seat 3 stays single", "Seat 4 stays single"}) {
        EXPECT_TRUE(LogWatch::Take(report)) << report;
    }
    // Seat 0 moves and closes in spite of its ice of -2 and its unknown mechanic.
    finger.Drag(0, {{2, 2}});
    EXPECT_EQ(Shove(3, {4, 2}), Vec2i(4, 2));
    // Of the five seats, seat 1 was left out and seat 0 has closed.
    EXPECT_THAT(board->Seats(), SizeIs(3));
}

TEST_F(Board, PoolsServeSeatsBeforeTheyAreFilledAndTakeEachBackOnce) {
    ObjectPoolingManager& pools = *ObjectPoolingManager::Instance();
    const SeatDefinition& shape = Database::Instance().seatDefinitions.back();
    std::vector<Ref<Seat>> seats(20);
    for (Ref<Seat>& seat : seats) seat = pools.GetSeat(shape);
    for (const Ref<Seat> seat : seats) {
        pools.ReturnSeat(seat);
        // The second return in a row must be ignored, or the same seat could be handed out twice.
        pools.ReturnSeat(seat);
    }
    RunSeconds(1.5);

    // The 20 seats made on request already exceed the 15 that an unused shape gets, so filling
    // adds none.
    EXPECT_EQ(pools.IdleCount(shape), 20);
    EXPECT_EQ(pools.IdleCount(Database::Instance().seatDefinitions.front()), 15);
    // The seat returned last is handed out first.
    EXPECT_EQ(pools.GetSeat(shape), seats.back());
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
