/*
 * Checks how elevators hand their queued settlers to seats. A seat has to stand on a cell that the
 * elevator feeds and match the colour at the front of the queue, so the tests park seats there,
 * let time run and compare the settlers left with the places left. The two counts change at
 * different moments, which makes the length of the waits matter.
 */
#include <gmock/gmock.h>

#include "tests/support/TestBoard.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using testing::Finger;
using testing::RunFrames;
using testing::RunSeconds;
using testing::SizeIs;

class Elevators : public testing::Test, public testing::TestBoard {};

TEST_F(Elevators, FeedTheCellAheadInOrderAndCountDownOnArrival) {
    Load(R"(| A . B
            | . 1 .
            A red count 2
            B blue
            1 north r r b)");
    finger.Drag(0, {{0, 0}}, 1);
    EXPECT_EQ(FirstElevator().SettlersRemaining(), 3) << "its sides feed nobody";
    finger.Drag(1, {{2, 2}}, 1);
    EXPECT_EQ(FirstElevator().SettlersRemaining(), 3) << "blue must wait its turn";
    finger.Drag(1, {{4, 2}});

    finger.PickUp(0);
    finger.Lead({{0, 2}, {2, 2}});
    // The seat is already on the feeding cell, but the first settler is still on its way, so both
    // places remain until it arrives.
    EXPECT_EQ(SeatOf(0).SettlerCount(), 2);
    finger.Wait(0.6);
    EXPECT_EQ(SeatOf(0).SettlerCount(), 1);
    EXPECT_EQ(FirstElevator().SettlersRemaining(), 2);
    finger.Release();
    finger.WaitForCalm();

    finger.Drag(1, {{2, 2}});
    EXPECT_EQ(session->wins, 1);
    EXPECT_EQ(FirstElevator().SettlersRemaining(), 0);
}

TEST_F(Elevators, ATubeFeedsItsFourSidesButNoDiagonal) {
    Load(R"(| . . .
            | . 1 .
            | A . .
            A red count 9
            1 tube r r r r r r r r r)");
    // Even entries are cells beside the tube and odd ones are corners. Each turn of the loop
    // passes one side and waits at a corner, so the count goes 8, 7, 6, 5.
    const Finger::Path round{{2, 0}, {4, 0}, {4, 2}, {4, 4}, {2, 4}, {0, 4}, {0, 2}, {0, 0}};
    finger.PickUp(0);
    for (std::size_t stop = 0; stop < round.size(); stop += 2) {
        finger.Lead({round[stop], round[stop + 1]});
        finger.Wait(1.4);
        EXPECT_EQ(SeatOf(0).SettlerCount(), 8 - stop / 2) << "stop " << stop;
    }
}

TEST_F(Elevators, APlaceIsTakenAsSoonAsASettlerSetsOff) {
    Load(R"(| # r #
            | 1 . 2
            | # A #
            A red count 1
            1 east r
            2 west r)");
    // Both elevators feed (2, 2), on the way to the settler at (2, 4). Three settlers compete for
    // one place, so two must be left.
    finger.Drag(0, {{2, 4}});
    EXPECT_EQ(session->wins, 1);
    EXPECT_EQ(board->GetSettlerRemaining(), 2);
}

TEST_F(Elevators, StandStillWhileInputIsOffAndServeEitherHalfOfAPair) {
    Load(R"(| A B .
            | # # 1
            A red joined B
            B blue count 3 joined A
            1 north b b r)");
    finger.PickUp(0);
    finger.Lead({{2, 2}});
    player->SetPuzzleActive(false);
    finger.Release();
    RunSeconds(2);
    // One blue settler set off before input was switched off, hence 2 of 3. The second blue
    // follows only after the switch back on.
    EXPECT_EQ(FirstElevator().SettlersRemaining(), 2);

    player->SetPuzzleActive(true);
    RunSeconds(2);
    EXPECT_EQ(SeatOf(1).SettlerCount(), 1);
    EXPECT_EQ(FirstElevator().SettlersRemaining(), 1) << "the parent's copy of the blue half must not take red";
}

TEST_F(Elevators, CanBeFilledAndRebuiltByTheEditor) {
    Load("| A . 1\nA red\n1 west b");
    Elevator& elevator = FirstElevator();
    elevator.AddSettlerToQueue({.colorIndex = 7});
    elevator.ForceSpawnNextSettler();
    EXPECT_EQ(elevator.GetNextSettler()->Data().colorIndex, 7);
    EXPECT_THAT(elevator.GetCompleteSettlerDataList(), SizeIs(2));

    elevator.ReloadFromDataRef();
    // The children are counted a frame after the rebuild, when no settler object from before may
    // be left beside the new one.
    RunFrames(1);
    EXPECT_EQ(elevator.GetCompleteSettlerDataList(), elevator.DataRef().settlerDataList);
    EXPECT_THAT(elevator.Object().GetComponentsInChildren<Settler>(), SizeIs(1));
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
