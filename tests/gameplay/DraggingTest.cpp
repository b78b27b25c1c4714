/*
 * Moves seats about a board with a scripted finger or queued pointer events and checks where they
 * go, when they are let go and what blocks them. Neighbouring cells are 2 units apart, and the
 * bottom row of a sketched level is y = 0. Seats need time to follow the finger, so the waits
 * between a move and its check matter. The last test builds random boards instead and holds each
 * frame against a flood fill of the grid.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "game/data/Database.h"
#include "game/gameplay/board/BoardGrid.h"
#include "game/gameplay/board/Tile.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "tests/support/LevelScenario.h"
#include "tests/support/Matchers.h"

namespace Corvane::Quarrow::Scripts {
namespace {

namespace BoardView = testing::BoardView;
using testing::IsNear;
using testing::IsWithin;
using testing::RunFrames;
using testing::RunSeconds;

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

class Dragging : public testing::Test, public testing::TestBoard {
public:
    Vec2 SeatPosition(int id) const { return BoardView::PositionOf(SeatOf(id)); }
};

TEST_F(Dragging, TheSeatFollowsAtOnceAndKeepsThePointByWhichItWasTaken) {
    Load(R"(| . . . .
            | . . . .
            | A . . .
            A red)");
    // The press is off the seat's centre, and this offset must last: with the finger at (5.1, 2.4)
    // the seat belongs at (4.6, 2).
    const Vec2 grip{0.5f, 0.4f};
    finger.Press(grip);
    finger.Wait(0.1);
    EXPECT_THAT(SeatPosition(0), IsNear(Vec2()));

    finger.Move(Vec2(4.6f, 2) + grip);
    RunFrames(1);
    EXPECT_GT(SeatPosition(0).x, 0);
    finger.Wait(0.5);
    EXPECT_THAT(SeatPosition(0), IsWithin(0.01f, Vec2(4.6f, 2)));
    const auto isLit = [](Ref<Tile> tile) { return tile->IsInteracting(); };
    EXPECT_EQ(std::ranges::count_if(board->Object().GetComponentsInChildren<Tile>(), isLit), 1);

    finger.Release();
    finger.WaitForCalm();
    // Let go at 4.6, the seat settles on cell 4, because the middle between cells 4 and 6 is 5.
    EXPECT_THAT(SeatPosition(0), IsNear(Vec2(4, 2)));
    EXPECT_EQ(player->Moves(), 1);
    EXPECT_TRUE(std::ranges::none_of(board->Object().GetComponentsInChildren<Tile>(), isLit));

    // 4.9 is still short of 5, so the seat falls back to its cell and the counter stays at 1.
    EXPECT_EQ(Shove(0, {4.9f, 2}), Vec2i(4, 2));
    EXPECT_EQ(player->Moves(), 1) << "a nudge is no move";
}

TEST_F(Dragging, AFlickedSeatGlidesOnToWhereTheFingerLeftHoweverFewFramesSawIt) {
    using enum Input::PointerEvent::Kind;
    Load("| A . . . . . .\nA red");
    // On the faster screen most frames have no physics step.
    for (const float frameSeconds : {1.0f / 30, 1.0f / 60, 1.0f / 240}) {
        for (const auto& [framesPressed, framesMoved] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}, {20, 0}}) {
            const Vec2i from = CellOf(0);
            // The target flips between 10 and 0, as each case starts where the last one ended. The
            // row runs on to x = 12, which leaves room for an overshoot to show.
            const Vec2i to = Vec2i(10, 0) - from;
            // With 0 frames the event stays queued and the next one joins it. In the case (0, 0)
            // press, move and release all reach the game in one frame.
            const auto send = [&](Input::PointerEvent::Kind kind, Vec2 place, int frames) {
                Input::Queue({kind, BoardView::PixelOf(place)});
                for (; frames > 0; --frames) FrameLoop::RunFrame(frameSeconds);
            };
            send(Press, from, framesPressed);
            send(Move, to, framesMoved);
            send(Release, to, 4);
            finger.WaitForCalm();
            EXPECT_EQ(CellOf(0), to) << frameSeconds << " s, frames " << framesPressed << " and " << framesMoved;
        }
    }
}

TEST_F(Dragging, ASlowSeatIsPutDownAtOnceAndSoIsAGlidingOneByTheNextPress) {
    Load("| A . . . . . .\n| B . . . . . .\nA red\nB red");
    finger.Press({0, 0});
    finger.Move({2, 0});
    finger.Wait(0.5);
    finger.Release();
    EXPECT_FALSE(player->SelectingSeat());

    finger.Press({2, 0});
    finger.Move({12, 0});
    finger.Release();
    EXPECT_EQ(player->SelectingSeat().Get(), &SeatOf(1));
    finger.Press({0, 2});
    EXPECT_EQ(player->SelectingSeat().Get(), &SeatOf(0));
    // Long enough for a timer left over from seat 1's glide to run out while seat 0 is held.
    finger.Wait(0.6);
    EXPECT_EQ(player->SelectingSeat().Get(), &SeatOf(0)) << "the other seat's timer must not drop this one";
}

TEST(DraggingInTheGame, GoesOnOverTheHudAndBeyondTheWindow) {
    using enum Input::PointerEvent::Kind;
    testing::LevelScenario game(testing::Sketch("| . . .\n| . A .\n| . . .\nA red"));
    game.StartLevel();
    const Ref<Seat> seat = BoardView::Board().Seats().at(0);
    game.finger.PickUp(0);
    // Each place has a negative pixel coordinate and so lies outside the window, yet the seat must
    // follow into the matching corner. Pixel y grows downwards, which is why -900 leads to the top
    // row.
    for (const auto& [pixel, corner] : {std::pair<Vec2, Vec2>({1900, -900}, {4, 4}), {{-1400, 1900}, {0, 0}}}) {
        Input::Queue({Move, pixel});
        game->Step(1);
        EXPECT_THAT(BoardView::PositionOf(*seat), IsWithin(0.15f, corner));
    }

    // The drag ends over a button, and this release must not count as a click that opens the
    // settings panel.
    Input::Queue({Release, game.WaitForControl("settingButton")});
    game->Step(1);
    EXPECT_FALSE(BoardView::Board().puzzlePlayer->SelectingSeat());
    EXPECT_FALSE(game.CanTap("SettingsPanel/Close"));
}

TEST_F(Dragging, OnlyAFastArrivalAtAnObstacleIsFeltAndOnlyOnce) {
    Load("| A . . . . .\nA red");
    const auto bumps = [this] { return platform.Journal("haptics").size(); };
    finger.PickUp(0);
    // The finger creeps in steps of 0.1 past the last cell at x = 10, so the seat meets the edge
    // slowly and no pulse may follow.
    for (float x = 0; x < 12; x += 0.1f) finger.Move({x, 0});
    EXPECT_EQ(bumps(), 0);

    // Now the finger jumps. The seat is sent to the far edge twice, but the whole sequence gives
    // one pulse.
    for (const float x : {0.0f, 19.0f, 0.0f, 19.0f}) {
        finger.Move({x, 0});
        finger.Wait(1);
    }
    EXPECT_EQ(bumps(), 1);
}

TEST_F(Dragging, ASeatSlipsIntoAGapOfItsOwnWidthFromAnyAngle) {
    // The corridor's mouth is framed by each kind of blocker in turn.
    for (const auto* mouth : {"# # . # #", "# B . C #", "# b . b #"}) {
        // The search is case-sensitive: only the capital letters are seats that need a definition
        // below the rows.
        const bool hasSeats = std::string_view(mouth).find('B') != std::string_view::npos;
        Load(fmt::format("| # # . # #\n| {}\n| . . . . .\n| A . . . .\nA red\n{}", mouth,
                         hasSeats ? "B blue\nC blue" : ""));
        finger.PickUp(0);
        for (int attempt = 0; attempt < 30; ++attempt) {
            finger.Lead({{4, 0}});
            finger.Move({Random::Range(0.0f, 8.0f), Random::Range(0.0f, 2.0f)});
            finger.Wait(0.3);
            // The aim is up to 0.3 beside the corridor at x = 4, so the seat has to slide along
            // the mouth to get in.
            finger.Move({4 + Random::Range(-0.3f, 0.3f), 6});
            finger.Wait(0.7);
            ASSERT_THAT(SeatPosition(0), IsWithin(0.1f, Vec2(4, 6))) << mouth << ", attempt " << attempt;
        }
        finger.Release();
    }
}

TEST_F(Dragging, AutoPlayStepsRoundWhatIsInTheWay) {
    Load(R"(| . . .
            | A b .
            A red)");
    player->SetAutoPlay(true);
    // The goal is counted in cells, so {2, 1} means the place (4, 2). The settler at (2, 0) bars
    // the bottom row and the seat must go up first.
    const Task moving = player->AutoPlay(0, {2, 1});
    RunSeconds(1);

    EXPECT_FALSE(moving.IsRunning());
    EXPECT_THAT(SeatPosition(0), IsWithin(0.1f, Vec2(4, 2)));
    EXPECT_EQ(player->Moves(), 1);
}

/// Seats of every shape and turn, holes, and settlers that no seat takes. The first two seats may be a pair.
LevelData CrowdedLevel() {
    LevelData level{.groundData = {.gridSize = {14, 18}}};
    Cells taken;
    // The integer Range leaves out its upper bound, so this gives x from 0 to 12 and y from 0 to
    // 16, just the cells of a 14 by 18 grid.
    const auto anyCell = [] { return Vec2i(Random::Range(0, 7), Random::Range(0, 9)) * 2; };
    // Takes all the cells or none: the first loop checks them before the second stores any, so a
    // refused shape leaves no marks.
    const auto claim = [&](const std::vector<Vec2i>& cells) {
        for (const Vec2i& cell : cells) {
            if (!BoardGrid::IsCell(cell, level.groundData.gridSize) || taken.contains({cell.x, cell.y})) return false;
        }
        for (const Vec2i& cell : cells) taken.insert({cell.x, cell.y});
        return true;
    };

    const std::vector<SeatDefinition>& shapes = Database::Instance().seatDefinitions;
    while (level.seats.size() < 5) {
        const int shape = Random::Range(0, static_cast<int>(shapes.size()));
        const SeatData seat{std::to_string(shape), anyCell(), 90 * Random::Range(0, 4), Random::Range(1, 4)};
        std::vector<Vec2i> cells;
        for (const Vec2i& cell : shapes[shape].cells) {
            // Turns the cell about the vertical axis and scales it to board units. The result is
            // rounded below because a quarter turn in floats may give 1.9999999, which a cast
            // would cut to 1.
            const Vec3 turned = FromYaw(static_cast<float>(seat.rotation)) * Vec3(cell.x, 0, cell.y) * 2.0f;
            cells.push_back(seat.position + Vec2i(RoundToInt(turned.x), RoundToInt(turned.z)));
        }
        if (claim(cells)) level.seats.push_back(seat);
    }
    for (int piece = 0; piece < 14; ++piece) {
        const Vec2i cell = anyCell();
        if (!claim({cell})) continue;
        piece % 3 == 0 ? level.groundData.obstaclePositions.push_back(cell) : level.settlers.push_back({cell});
    }
    if (Random::Range(0, 3) == 0) {
        level.seats[0].seatMechanicDatas = {CombinedSeatMechanic(1, false).ToRecord()};
        level.seats[1].seatMechanicDatas = {CombinedSeatMechanic(0, true).ToRecord()};
    }
    return level;
}

/// The offsets by which the held seat can be moved, found by whole steps on the grid.
Cells ReachableOffsets(const PuzzleBoardProcessor& board, Ref<Seat> held) {
    const auto cellOf = [&](const SceneObject& object) {
        const Vec2i cell = board.GetGridPositionFromRandomWorldPosition(object.Position());
        return Cell{cell.x, cell.y};
    };
    Cells own;
    Cells blocked;
    for (const Vec2i& hole : board.CurrentLevelData()->groundData.obstaclePositions) blocked.insert({hole.x, hole.y});
    for (const Ref<Settler> settler : board.Settlers()) blocked.insert(cellOf(settler->Object()));
    for (const Ref<Seat> seat : board.Seats()) {
        // Both halves of a pair move as one body, so the partner is no obstacle.
        Cells& cells = seat == held || seat == held->ConnectedSeat() ? own : blocked;
        for (const Ref<SceneObject> block : seat->seatSubBlocks) cells.insert(cellOf(*block));
    }

    // Depth-first search from offset (0, 0). Steps follow one axis at a time, so slipping
    // diagonally between two blockers does not count as a way through.
    Cells reachable;
    std::vector<Cell> open{{0, 0}};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        const bool fits = std::ranges::all_of(own, [&, offset = Vec2i(x, y)](Cell cell) {
            const Vec2i moved = Vec2i(cell.first, cell.second) + offset;
            return BoardGrid::IsCell(moved, board.GridSize()) && !blocked.contains({moved.x, moved.y});
        });
        // Offsets that do not fit, or that insert reports as known, spread no further. On a finite
        // grid this ends the loop.
        if (!fits || !reachable.insert({x, y}).second) continue;
        open.insert(open.end(), {{x + 2, y}, {x - 2, y}, {x, y + 2}, {x, y - 2}});
    }
    return reachable;
}

TEST_F(Dragging, AFlailingFingerNeverGetsASeatThroughAnything) {
    int cellsTravelled = 0;
    for (unsigned seed = 0; seed < 30; ++seed) {
        // Seeding before the level is built makes one number fix both the board and the finger's
        // path, so a failure can be replayed.
        Random::Seed(seed);
        Load(CrowdedLevel());
        for (int id = 0; id < 5; ++id) {
            finger.PickUp(id);
            const Ref<Seat> held = player->SelectingSeat();
            const Vec2i start = CellOf(held->UniqueID());
            // Worked out again for each seat, since the board is not reloaded and seats moved
            // earlier now stand elsewhere.
            const Cells reachable = ReachableOffsets(*board, held);
            const auto offset = [&] {
                const Vec2i moved = CellOf(held->UniqueID()) - start;
                return Cell{moved.x, moved.y};
            };

            Cells visited;
            for (int frame = 0; frame < 90; ++frame) {
                const bool jumps = Random::Range(0, 5) == 0;
                jumps ? finger.Move({Random::Range(-12.0f, 24.0f), Random::Range(-12.0f, 28.0f)}) : RunFrames(1);
                ASSERT_TRUE(reachable.contains(offset())) << "seed " << seed << ", seat " << id << ", frame " << frame;
                visited.insert(offset());
            }
            finger.Release();
            finger.WaitForCalm();
            ASSERT_TRUE(reachable.contains(offset())) << "seed " << seed << ", seat " << id;
            ASSERT_THAT(BoardView::PositionOf(*held), IsNear(Vec2(CellOf(held->UniqueID()))));
            // A seat that stays in its cell visits one offset and adds 0.
            cellsTravelled += static_cast<int>(visited.size()) - 1;
        }
    }
    // There are 30 * 5 = 150 holds, so a seat must on average reach more than one new cell.
    EXPECT_GT(cellsTravelled, 150) << "the boards are too full to show anything";
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
