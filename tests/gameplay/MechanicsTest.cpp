/*
 * Plays small sketched boards to check the rules that mechanics add to seats: axes, stone, layers,
 * ice, locks, bombs, fences and pairs. The tests drag seats or call the mechanics directly, then
 * read cells, free places, wins and the records kept in the seat data. Shove tries a move and
 * returns the cell where the seat ends up, so a result short of the target means that something
 * stopped it.
 */
#include <gmock/gmock.h>

#include "game/gameplay/effects/VFXManager.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "game/gameplay/mechanics/FreezingSeatMechanic.h"
#include "game/gameplay/mechanics/LockedSeatMechanic.h"
#include "game/gameplay/mechanics/StoneSeatMechanic.h"
#include "game/gameplay/mechanics/TimeBombMechanic.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Matchers.h"
#include "tests/support/TestBoard.h"

namespace Corvane::Quarrow::Scripts {
namespace {

namespace BoardView = testing::BoardView;
namespace LogWatch = testing::LogWatch;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsNear;
using testing::IsWithin;
using testing::RunSeconds;
using testing::SizeIs;
using testing::Sketch;

constexpr int kRed = 1;
constexpr int kYellow = 2;

class Mechanics : public testing::Test, public testing::TestBoard {
public:
    bool CanPickUp(int id) {
        finger.Press(CellOf(id));
        // Read before the release, which may end the selection.
        const bool isHeld = static_cast<bool>(player->SelectingSeat());
        finger.Release();
        return isHeld;
    }
};

TEST(MechanicRecord, WritesTheReferencesFirstAndReadsOnlyItsOwnFields) {
    EXPECT_EQ(
        FreezingSeatMechanic(3).ToRecord(),
        (SeatMechanicData{"Corvane.Quarrow.Scripts.FreezingSeatMechanic",
                          R"({"puzzleBoardProcessor":{"instanceID":0},"seat":{"instanceID":0},"freezingStep":3})"}));

    // The unknown key is dropped, the reference comes back as instance 0 whatever the text held,
    // and the missing flag becomes false. Only connectedSeatID carries its value over.
    const auto read = SeatMechanic::FromRecord({"Corvane.Quarrow.Scripts.CombinedSeatMechanic",
                                                R"({"brick":{"instanceID":9},"connectedSeat":7,"connectedSeatID":4})"});
    EXPECT_THAT(read->Serialize(),
                EndsWith(R"("connectedSeat":{"instanceID":0},"isChildSeat":false,"connectedSeatID":4})"));
}

TEST_F(Mechanics, APointerSeatKeepsToItsAxis) {
    Load(R"(| . . .
            | . . B
            | A . .
            A red across
            B red upright)");
    // Each seat is sent off diagonally and follows only its own axis: seat 0 keeps y = 0 and seat
    // 1 keeps x = 4.
    EXPECT_EQ(Shove(0, {2, 4}), Vec2i(2, 0));
    EXPECT_EQ(Shove(1, {0, 4}), Vec2i(4, 4));
}

TEST_F(Mechanics, AStoneMovesButTakesNobody) {
    Load("| A . c\nA stone");
    EXPECT_EQ(Shove(0, {4, 0}), Vec2i(2, 0));
    EXPECT_EQ(board->GetSettlerRemaining(), 1);
}

TEST_F(Mechanics, ALayeredSeatTakesItsLayersColourFirstAndThenItsOwn) {
    Load("| b r A b\nA red layer blue");
    // While the blue layer is on, the red settler next to the seat is an obstacle. Once the layer
    // is filled at x = 6, the same settler can be taken.
    EXPECT_EQ(Shove(0, {2, 0}), Vec2i(4, 0));

    finger.PickUp(0);
    finger.Lead({{6, 0}});
    EXPECT_EQ(SeatOf(0).ColorIndex(), kRed);
    EXPECT_EQ(SeatOf(0).SettlerCount(), 1);
    finger.Lead({{2, 0}});
    EXPECT_EQ(session->wins, 1);
    EXPECT_EQ(board->GetSettlerRemaining(), 1);
}

TEST_F(Mechanics, ASeatThatChangesColourOverASettlerIsNotThrownOffButCannotComeBack) {
    Load(R"(| A A
            | b b
            | . .
            A red layer blue count 1)");
    const Vec2i start = CellOf(0);
    // The seat covers both blue settlers, but its layer has one place. The first fills it and the
    // seat turns red, with the other blue settler still underneath.
    finger.Drag(0, {start - Vec2i(0, 2)});
    ASSERT_EQ(SeatOf(0).ColorIndex(), kRed);

    finger.PickUp(0);
    finger.Wait(0.3);
    EXPECT_THAT(BoardView::PositionOf(SeatOf(0)), IsWithin(0.05f, Vec2(start) - Vec2(0, 2)));
    finger.Lead({start - Vec2i(0, 4)});
    // From the bottom row the blue settler is an ordinary obstacle again, so the way back up is
    // shut.
    finger.Move(start);
    finger.Wait(0.5);
    EXPECT_EQ(CellOf(0), start - Vec2i(0, 4));
}

TEST_F(Mechanics, ALayerThatPopsLeavesTheWayOfTheCarriedSeatAsItWas) {
    Load(R"(| A b . .
            | B g . r
            A red layer blue
            B green count 2)");
    // Seat 0's layer pops while green seat 1 is carried. The carried seat must go on by its own
    // colour: it passes the green settler at x = 2 and stops at x = 4, before the red one. Going
    // by seat 0's new red would turn both round.
    SeatOf(0).ReduceSettlerCount(false);
    finger.PickUp(1);
    finger.Wait(0.3);
    ASSERT_EQ(SeatOf(0).ColorIndex(), kRed);

    finger.Move({6, 0});
    finger.Wait(0.6);
    EXPECT_EQ(CellOf(1), Vec2i(4, 0));
}

TEST_F(Mechanics, IceMeltsByOneForEachSeatThatLeaves) {
    Load(R"(| A r
            | B b
            | C g
            A red
            B blue ice 1
            C green ice 2)");
    EXPECT_FALSE(CanPickUp(1));
    // This departure takes the ice from 1 and 2 down to 0 and 1, so seat 1 is free and seat 2
    // needs one more.
    finger.Drag(0, {{2, 4}});
    EXPECT_FALSE(CanPickUp(2));
    finger.Drag(1, {{2, 2}});
    finger.Drag(2, {{2, 0}});
    EXPECT_EQ(session->wins, 1);
}

TEST_F(Mechanics, ALockOpensWithTheLastKeyOfItsColour) {
    Load(R"(| A r+y r+g r+y
            | B b . .
            A red count 4
            B blue lock yellow)");
    // Picks up a yellow and a green key. The second yellow key is still at x = 6, so the lock must
    // hold.
    finger.Drag(0, {{4, 2}});
    EXPECT_FALSE(CanPickUp(1));

    finger.Drag(0, {{6, 2}});
    EXPECT_TRUE(CanPickUp(1));
    // The seat is free at once, but the mechanic and its record stay until the opening has been
    // played.
    EXPECT_TRUE(SeatOf(1).GetSeatMechanic<LockedSeatMechanic>());
    RunSeconds(0.9);
    EXPECT_THAT(SeatOf(1).SeatMechanics(), IsEmpty());
    EXPECT_THAT(SeatOf(1).seatData.seatMechanicDatas, IsEmpty());
}

TEST_F(Mechanics, KeysInAnElevatorCountFromTheStartUntilTheyArrive) {
    LevelData level = Sketch(R"(| A . 1
                                | B . .
                                A red count 4
                                B blue lock yellow
                                1 west r r r)");
    for (SettlerData& settler : level.elevators[0].settlerDataList) settler = {{}, kRed, true, kYellow};
    for (const bool byWand : {false, true}) {
        Load(level);
        const Ref<LockedSeatMechanic> lock = SeatOf(1).GetSeatMechanic<LockedSeatMechanic>();
        // Starts with 3, as keys still in the elevator count too. Each update then adds an entry,
        // so a key that was dropped early or counted twice would break the sequence.
        std::vector<int> counts{lock->GetKeyHoldersCount()};
        board->InvokeUpdateSettlers.Add(lock, [&] { counts.push_back(lock->GetKeyHoldersCount()); });

        byWand ? UseBooster(kWand, {0, 2}) : finger.Drag(0, {{2, 2}});
        RunSeconds(3);
        EXPECT_THAT(counts, ElementsAre(3, 2, 1, 0));
        EXPECT_FALSE(lock);
    }
}

TEST_F(Mechanics, ASeatsBombRunsFromTheFirstMoveEvenWhilePausedUnlessItsSeatLeaves) {
    LevelData level = Sketch("| A . r\n| B . .\nA red\nB blue");
    level.seats[0].seatMechanicDatas = {TimeBombMechanic(4).ToRecord()};
    Load(level);
    RunSeconds(6);
    // No seat has moved yet, so 6 s of waiting leave the 4 s bomb untouched.
    EXPECT_EQ(SeatOf(0).GetSeatMechanic<TimeBombMechanic>()->bombTime, 4);

    finger.Drag(1, {{2, 0}});
    player->SetPuzzleActive(false);
    RunSeconds(6);
    EXPECT_EQ(session->detonations, 1);
    EXPECT_THAT(SeatOf(0).SeatMechanics(), IsEmpty());

    Load(level);
    finger.Drag(1, {{2, 0}});
    finger.Drag(0, {{4, 2}});
    RunSeconds(6);
    // The total from both runs: seat 0 left with its settler before the 4 s were up, so no second
    // blast is added.
    EXPECT_EQ(session->detonations, 1);
}

TEST_F(Mechanics, AFenceKeepsSettlersOutOnItsSideOnly) {
    Load(R"(| . .
            | r .
            | A .
            A red fence north)");
    EXPECT_EQ(Shove(0, {0, 2}), Vec2i(0, 0));
    EXPECT_EQ(SeatOf(0).SettlerCount(), 1);
    // The way round enters the settler's cell from the east, where there is no fence.
    finger.Drag(0, {{2, 0}, {2, 2}, {0, 2}});
    EXPECT_EQ(session->wins, 1);
}

TEST_F(Mechanics, EachHalfOfAPairTakesItsOwnColourAndIsStoppedByTheOthers) {
    Load(R"(| r b .
            | A B .
            | b . .
            A red count 2 joined B
            B blue count 2 joined A)");
    // Moving down would put the red half on the blue settler at (0, 0), so the blue half may not
    // move either, although its own cell is free.
    EXPECT_EQ(Shove(1, {2, 0}), Vec2i(2, 2)) << "the red half must not cross the blue settler";

    finger.Drag(1, {{2, 4}});
    EXPECT_EQ(CellOf(0), Vec2i(0, 4));
    EXPECT_EQ(SeatOf(0).SettlerCount(), 1);
    EXPECT_EQ(SeatOf(1).SettlerCount(), 1);
}

TEST_F(Mechanics, APairSplitsWhenEitherHalfIsFullAndTheOtherRestsOnACell) {
    for (const int full : {0, 1}) {
        Load(fmt::format("| . . .\n| {} .\n| A B .\nA red joined B\nB blue joined A", full == 0 ? "r ." : ". b"));
        const int rest = 1 - full;
        finger.PickUp(0);
        // 1.6 lies between the cells at 0 and 2, so the pair breaks up off the grid and the half
        // that is left must still settle at y = 2.
        finger.Move({0, 1.6f});
        finger.Wait(1.5);
        finger.Release();
        finger.WaitForCalm();

        ASSERT_THAT(board->Seats(), SizeIs(1));
        EXPECT_THAT(BoardView::PositionOf(SeatOf(rest)), IsNear(Vec2(2 * rest, 2)));
        EXPECT_THAT(SeatOf(rest).SeatMechanics(), IsEmpty());
        EXPECT_FALSE(SeatOf(rest).outline->IsActiveSelf());
        EXPECT_EQ(Shove(rest, {4, 4}), Vec2i(4, 4));
    }
}

TEST_F(Mechanics, APairGoesByTheColoursThatItsHalvesTakeNow) {
    for (const auto* halves : {"A green layer red count 2 joined B\nB yellow layer blue count 2 joined A",
                               "A red count 2 joined B\nB red count 2 joined A"}) {
        // The third character is the first letter of seat A's base colour. With layers on, the
        // halves take red and blue, and the green and yellow beneath must not matter yet.
        const bool isOneColour = halves[2] == 'r';
        Load(fmt::format("| r {}\n| A B\n{}", isOneColour ? 'r' : 'b', halves));
        finger.Drag(0, {{0, 2}});
        EXPECT_EQ(SeatOf(0).SettlerCount(), 1) << halves;
        EXPECT_EQ(SeatOf(1).SettlerCount(), 1) << halves;
    }
}

TEST_F(Mechanics, OnlyTheParentOfAPairCanDetachAndOnlyOnce) {
    Load("| A B .\nA red joined B\nB blue joined A");
    SeatOf(1).GetSeatMechanic<CombinedSeatMechanic>()->DetachCombinedChild();
    EXPECT_TRUE(LogWatch::Take("Cannot detach from child seat"));
    EXPECT_TRUE(SeatOf(0).ConnectedSeat());

    // The first call detaches silently and the second finds no partner and warns, so the loop
    // value is also the expected result.
    for (const int warnings : {0, 1}) {
        SeatOf(0).GetSeatMechanic<CombinedSeatMechanic>()->DetachCombinedChild();
        EXPECT_EQ(LogWatch::Take("No connected seat to detach"), warnings);
    }
    EXPECT_EQ(Shove(1, {4, 0}), Vec2i(4, 0));
    EXPECT_EQ(Shove(0, {4, 0}), Vec2i(2, 0));
}

TEST_F(Mechanics, ConnectorsJoinOnlyTheNailsThatAreAsCloseAsTheClosest) {
    const auto nail = [](Vec3 position) {
        SceneObject& object = SceneObject::Create("Nail");
        object.SetPosition(position);
        return Ref<SceneObject>(object);
    };
    const std::vector own{nail({0, 0, 0}), nail({0, 0, 2}), nail({-2, 0, 0})};
    // The closest pair is 0.5 apart. A second pair at 0.505 is near enough to be joined as well,
    // while one at 0.52 is not.
    for (const auto& [gap, pairs] : {std::pair{0.505f, 2}, std::pair{0.52f, 1}}) {
        const std::vector other{nail({gap, 0, 2}), nail({0.5f, 0, 0})};
        const auto found = CombinedSeatMechanic::FindClosestNailPairs(own, other);
        ASSERT_THAT(found, SizeIs(pairs));
        EXPECT_EQ(found[0], std::pair(own[0], other[1]));
    }
}

TEST_F(Mechanics, AddedMechanicsAreRecordedAndAPairBindsAtOnce) {
    Load("| A B .\nA red\nB blue");
    SeatOf(0).AddMechanic(std::make_unique<CombinedSeatMechanic>(1, false));
    SeatOf(1).AddMechanic(std::make_unique<CombinedSeatMechanic>(0, true));
    SeatOf(0).AddMechanic(std::make_unique<StoneSeatMechanic>());
    SeatOf(0).AddMechanic(std::make_unique<StoneSeatMechanic>());
    EXPECT_TRUE(LogWatch::Take("Mechanic already exists in the seat."));
    // The pair and one stone: the refused second stone leaves no record.
    EXPECT_THAT(SeatOf(0).seatData.seatMechanicDatas, SizeIs(2));
    EXPECT_EQ(SeatOf(0).seatData.colorID, -1);
    EXPECT_EQ(Shove(1, {4, 0}), Vec2i(4, 0));
    EXPECT_EQ(CellOf(0), Vec2i(2, 0));

    // Clearing one half also dissolves the pair, so the partner's record has to go as well.
    SeatOf(0).RemoveAllMechanics();
    EXPECT_THAT(SeatOf(1).seatData.seatMechanicDatas, IsEmpty());
}

TEST_F(Mechanics, IceTakesTheBlowsMeantForItsSeat) {
    Load("| A .\nA red ice 2 across");
    const Template& puff = VFXManager::Instance()->seatDisappearVFX;
    // The first blow takes the ice from 2 to 1 and both mechanics stay. The second melts it and
    // leaves the axis, and only the third reaches the seat.
    for (const int mechanicsLeft : {2, 1}) {
        SeatOf(0).BoosterDestroy(1, puff);
        EXPECT_THAT(SeatOf(0).SeatMechanics(), SizeIs(mechanicsLeft));
    }
    SeatOf(0).BoosterDestroy(1, puff);
    EXPECT_EQ(session->wins, 1);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
