/*
 * Uses the freeze, hammer and wand boosters on sketched boards and checks the stock, the session's
 * flags and which settlers end up where. A booster runs over several frames and holds the
 * countdown and the puzzle while it works, so the tests either wait until the puzzle is active
 * again or act in the middle of it. The stock lies in the shared database, in the order freeze,
 * hammer, wand, and the fixture resets it for each test.
 */
#include <gmock/gmock.h>

#include "game/data/Database.h"
#include "tests/support/TestBoard.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::RunFrames;
using testing::RunSeconds;
using testing::SizeIs;

class Boosters : public testing::Test, public testing::TestBoard {
public:
    Boosters() { Stock() = {5, 5, 5}; }

    static std::vector<int>& Stock() { return Database::Instance().playerData.boosterOwned; }

    // Call this only for a booster that will end: the loop runs until the puzzle is active again.
    // Waiting for calm then lets seats and settlers finish moving.
    void WaitForBooster() {
        while (!player->IsPuzzleActive()) RunFrames(1);
        finger.WaitForCalm();
    }

    // Unlike UseBooster alone, this returns when the booster is over, so tests that step in
    // halfway call UseBooster.
    void Use(int index, Vec2 target) {
        UseBooster(index, target);
        WaitForBooster();
    }
};

TEST_F(Boosters, FreezePausesThenFreezesAndIsNotSpentTwice) {
    Load("| A . r\nA red");
    player->ActivateBooster(kFreeze, session);
    // The freeze opens with a pause of a little over a second in which the countdown is held and
    // the puzzle blocked. After that both are let go and the freeze itself begins.
    RunSeconds(1.1);
    EXPECT_TRUE(player->IsHoldingTimer() && !player->IsPuzzleActive() && !session->isFrozen);
    RunSeconds(0.2);
    EXPECT_TRUE(!player->IsHoldingTimer() && player->IsPuzzleActive() && session->isFrozen);
    EXPECT_EQ(session->freezeSecondsShown, 10);

    // While the board is frozen a second freeze is refused, and the stock stays at 4.
    player->ActivateBooster(kFreeze, session);
    EXPECT_FALSE(session->isBoosterMode);
    EXPECT_THAT(Stock(), ElementsAre(4, 5, 5));
    // The freeze began between 1.1 and 1.3 seconds and lasts 10, so it ends between these two
    // checks.
    RunSeconds(9.8);
    EXPECT_TRUE(session->isFrozen);
    RunSeconds(0.2);
    EXPECT_FALSE(session->isFrozen);
    EXPECT_EQ(session->freezeSecondsShown, 0);
}

TEST_F(Boosters, TheHammerWaitsForASettlerAndThrowsItIntoTheClosestSeatFrozenOrNot) {
    Load("| A . . r . B\nA red\nB red ice 5");
    // An empty cell and then a seat are tapped first. The hammer keeps its notice open and costs
    // nothing until a settler is hit.
    UseBooster(kHammer, {2, 0});
    finger.Tap({0, 0});
    EXPECT_TRUE(session->isNoticeOpen && player->IsHoldingTimer());
    EXPECT_THAT(Stock(), ElementsAre(5, 5, 5));

    finger.Tap({6, 0});
    EXPECT_FALSE(session->isNoticeOpen || session->isHighlighting);
    WaitForBooster();
    // B is 4 units from the settler and A is 6, so B gets it and closes, though its ice would
    // still hold it.
    EXPECT_FALSE(board->GetSeatByUniqueID(1));
    EXPECT_EQ(SeatOf(0).SettlerCount(), 1);
    EXPECT_THAT(Stock(), ElementsAre(5, 4, 5));
    EXPECT_FALSE(session->isBoosterMode);
}

TEST_F(Boosters, ACancelledBoosterCountsAsUsedButCostsNothing) {
    Load("| A . r\nA red");
    player->ActivateBooster(kWand, session);
    player->CancelBooster();
    EXPECT_THAT(player->BoosterUsed(), ElementsAre(Pair(kWand, 1)));
    // The use is counted on activation, but the stock is charged only when the booster does its
    // work.
    EXPECT_THAT(Stock(), ElementsAre(5, 5, 5));
    finger.Drag(0, {{4, 0}});
    EXPECT_EQ(session->wins, 1);
}

TEST_F(Boosters, AHammeredSettlerWithNowhereToGoStaysInPlay) {
    Load(R"(| A b r . 1
            A green layer blue
            1 west y g)");
    // The tap at {6, 0} hits the elevator's front settler, the next one a settler on the board. No
    // seat takes either colour, yet both hammers are spent.
    Use(kHammer, {6, 0});
    Use(kHammer, {4, 0});
    RunSeconds(2);
    EXPECT_THAT(Stock(), ElementsAre(5, 3, 5));
    EXPECT_EQ(FirstElevator().GetCurrentSettler()->Data().colorIndex, 2);
    EXPECT_EQ(FirstElevator().SettlersRemaining(), 2);

    // A red seat is added to show that the hammered settler still stands at {4, 0} and can be
    // collected.
    board->SpawnSeat({.shapeID = "0", .position = {6, 0}, .colorID = 1, .uniqueID = 9}, true, 0);
    finger.Drag(9, {{4, 0}});
    EXPECT_FALSE(board->GetSeatByUniqueID(9));
}

TEST_F(Boosters, TheHammerPreloadsALayeredSeatNoFurtherThanItsCapacity) {
    Load("| r r A b\nA red layer blue");
    Use(kHammer, {0, 0});
    Use(kHammer, {2, 0});
    // The first red settler is reserved for the place under the layer, and the second finds none
    // left. The count of 1 is the blue layer's own place.
    EXPECT_EQ(SeatOf(0).SettlerCount(), 1);
    EXPECT_EQ(board->GetSettlerRemaining(), 2);

    finger.Drag(0, {{6, 0}});
    // Taking blue pops the layer, and the waiting red one then fills the seat. The red settler
    // that was left over does not prevent the win.
    EXPECT_EQ(session->wins, 1);
}

TEST_F(Boosters, APreloadThatLandsAfterThePopLowersTheCount) {
    Load("| r A b\nA red layer blue");
    finger.PickUp(0);
    finger.Move({4, 0});
    while (!SeatOf(0).IsClosing()) RunFrames(1);
    // The layer is popping when the hammer is used, so the settler lands on the red seat itself
    // and must count there at once.
    finger.Release();
    Use(kHammer, {0, 0});
    EXPECT_EQ(session->wins, 1);
}

TEST_F(Boosters, APreloadThatLandsOnAFullLayerDoesNotCloseTheSeatAsWell) {
    Load("| A .\nA red layer blue count 2");
    // Two ordinary settlers fill the layer, and the third is a preload for the seat below. That
    // leaves 2 - 1 = 1 place, so the seat must pop its layer and stay.
    for (const bool isPreload : {false, false, true}) SeatOf(0).ReduceSettlerCount(isPreload);
    RunSeconds(1.5);
    ASSERT_THAT(board->Seats(), SizeIs(1));
    EXPECT_EQ(SeatOf(0).SettlerCount(), 1);
}

TEST_F(Boosters, TheHammerTakesAnElevatorsFrontFromEitherOfItsCells) {
    Load(R"(| A . b 1
            A red count 2
            1 west r r g)");
    // The elevator stands at {6, 0} and serves the cell to its west, {4, 0}. Both taps take its
    // front settler, and the two reds fill A.
    Use(kHammer, {4, 0});
    Use(kHammer, {6, 0});
    EXPECT_EQ(session->wins, 1);
    EXPECT_THAT(board->Settlers(), SizeIs(1));
    EXPECT_EQ(FirstElevator().GetCurrentSettler()->Data().colorIndex, 7);
}

TEST_F(Boosters, TheWandPullsFromTheBoardThenTheFrontTheNextAndTheQueue) {
    Load(R"(| A . r . 1
            | B . . . .
            A red count 4 lock yellow
            B blue count 2
            1 west r r b r b r)");
    // Four reds are needed: one from the board, the elevator's front, the next, and the first red
    // in the queue. The elevator keeps b, b and r, which is 3. The lock does not stop the wand.
    Use(kWand, {0, 2});
    EXPECT_FALSE(board->GetSeatByUniqueID(0));
    RunSeconds(0.5);
    EXPECT_EQ(FirstElevator().SettlersRemaining(), 3);

    // The two blues must have moved up across the gaps for B to fill here.
    finger.Drag(1, {{6, 0}, {6, 2}}, 1);
    EXPECT_EQ(session->wins, 1);
    EXPECT_THAT(Stock(), ElementsAre(5, 5, 4));
}

TEST_F(Boosters, AnElevatorGoesOnFeedingAfterTheWandTookItsNextSettler) {
    Load(R"(| A . . .
            | B . . 1
            A red
            B blue count 3
            1 west b r b b)");
    // The red settler is second in line, so the wand opens a gap right behind the front one.
    UseBooster(kWand, {0, 2});
    EXPECT_EQ(FirstElevator().SettlersRemaining(), 3);
    // The three blues must follow one another past that gap into B.
    finger.Drag(1, {{4, 0}}, 3);
    EXPECT_EQ(session->wins, 1);
}

TEST_F(Boosters, NoBoosterTakesASettlerThatIsAlreadyDropping) {
    for (const int booster : {kHammer, kWand}) {
        Load(R"(| B . .
                | A . 1
                A red count 3
                B red
                1 west r b r)");
        finger.PickUp(0);
        finger.Lead({{2, 0}});
        // The front red is now dropping into A, but the seat's count shows that place as taken
        // already.
        finger.Release();
        // The hammer aims at the cell where it drops, and the wand at B, which wants red too.
        UseBooster(booster, booster == kHammer ? Vec2(2, 0) : Vec2(0, 2));
        player->CancelBooster();
        WaitForBooster();

        // One place of three is filled, so the dropping settler was counted once. The wand took
        // the last red instead, which leaves blue alone, while the hammer found no target and was
        // not spent.
        EXPECT_EQ(SeatOf(0).SettlerCount(), 2);
        EXPECT_EQ(FirstElevator().GetCurrentSettler()->Data().colorIndex, 3);
        EXPECT_EQ(board->GetSettlerRemaining(), booster == kHammer ? 2 : 1);
        EXPECT_EQ(Stock()[kHammer], 5);
    }
}

TEST_F(Boosters, APlaceThatAnElevatorHasTakenIsClosedToBoosters) {
    for (const int booster : {kHammer, kWand}) {
        Load("| r A . 1\nA red\n1 west r");
        finger.PickUp(0);
        finger.Lead({{4, 0}});
        finger.Release();
        // A has one place, and the dropping settler has claimed it. Neither the hammer on the
        // waiting red nor the wand on A may fill it again.
        Use(booster, booster == kHammer ? Vec2(0, 0) : Vec2(4, 0));
        EXPECT_THAT(board->Seats(), IsEmpty());
        // The red settler at {0, 0} is the one that stays.
        EXPECT_THAT(board->Settlers(), SizeIs(1));
    }
}

TEST_F(Boosters, TheWandFindsNobodyForAStone) {
    Load("| A . 1\nA stone\n1 west c c c c");
    Use(kWand, {0, 0});
    // A stone seat matches no settler, so the queue keeps its four.
    EXPECT_EQ(board->GetSettlerRemaining(), 4);
}

TEST_F(Boosters, NothingOfABoosterReachesTheNextAttempt) {
    Load("| A . r r\nA red count 2");
    // These cover a freeze in its pause, a hammer waiting for a target, a hammer at work and a
    // wand at work.
    const std::vector<std::function<void()>> starts{
        [this] { player->ActivateBooster(kFreeze, session); }, [this] { player->ActivateBooster(kHammer, session); },
        [this] { UseBooster(kHammer, {4, 0}); }, [this] { UseBooster(kWand, {0, 0}); }};
    for (const auto& start : starts) {
        start();
        RunFrames(3);
        Restart();
        EXPECT_FALSE(session->isBoosterMode || session->isNoticeOpen || session->isHighlighting);
        EXPECT_TRUE(player->IsPuzzleActive());
        // Two seconds is longer than the pause before a freeze, so a leftover step would have
        // shown itself by now.
        RunSeconds(2);

        EXPECT_FALSE(session->isFrozen || player->IsHoldingTimer());
        // A settler still on its way at the restart must not land in the new seat, which would
        // lower these counts.
        EXPECT_EQ(SeatOf(0).Room(), 2);
        EXPECT_EQ(SeatOf(0).SettlerCount(), 2);
        EXPECT_EQ(board->GetSettlerRemaining(), 2);
    }
}

TEST_F(Boosters, ANewAttemptEndsThemEvenOnABoardThatWasNotCleared) {
    Load("| A . r\nA red");
    player->ActivateBooster(kFreeze, session);
    player->ActivateBooster(kWand, session);
    // Refresh alone must end both boosters, including the freeze whose pause has not run out yet.
    player->Refresh();
    EXPECT_FALSE(session->isBoosterMode || session->isNoticeOpen || player->IsHoldingTimer());
    EXPECT_THAT(player->BoosterUsed(), IsEmpty());
    RunSeconds(2);
    EXPECT_FALSE(session->isFrozen);
}

TEST_F(Boosters, ABoostersEndLiftsOnlyItsOwnHold) {
    Load("| A . r r\nA red count 3");
    UseBooster(kHammer, {4, 0});
    player->ActivateBooster(kFreeze, session);
    RunSeconds(1.4);
    // The freeze has finished its pause, but the hammer is still working. The end of the freeze
    // must not release the countdown or the puzzle that the hammer holds.
    EXPECT_TRUE(session->isFrozen && session->isBoosterMode && player->IsHoldingTimer());
    EXPECT_FALSE(player->IsPuzzleActive());

    // The level now pauses the puzzle itself, and the hammer's end must leave that pause alone.
    player->SetPuzzleActive(false);
    RunSeconds(1);
    EXPECT_FALSE(session->isBoosterMode || player->IsHoldingTimer());
    EXPECT_FALSE(player->IsPuzzleActive()) << "the level was paused meanwhile";
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
