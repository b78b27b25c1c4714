/*
 * Checks the rules of the puzzle, the flaw finder and the solver on tiny boards written as text.
 * ReadSketch turns a sketch into a Puzzle, FindFlaw tells whether it is well formed, Assess
 * searches for the best playout, and Replay plays a list of drags by the rules. In a sketch the
 * lines that begin with a bar are rows of the board, with capitals for seats and small letters for
 * settlers, and the lines after them describe the pieces.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contentgen/levels/handmade/Sketch.h"
#include "contentgen/levels/model/Soundness.h"
#include "contentgen/levels/solver/Assessment.h"
#include "contentgen/levels/solver/Bounds.h"

namespace contentgen::levels {
namespace {

TEST(LevelRules, MechanicsDecideWhatCanBeWon) {
    struct Case {
        const char* what;
        const char* sketch;
        bool isWinnable;
    };
    // Many cases come in pairs that differ in one detail, so that the detail alone decides the
    // outcome. With "ice 1" the one other seat is enough to thaw A; with "ice 2" the same board
    // cannot be won.
    const Case cases[] = {
        {"another colour blocks", "| A b r B\nA red\nB blue", false},
        {"a row does not wrap", "| r # . . . . . . .\n| # # . . . . . . A\nA red", false},
        {"along the arrows", "| A . r\nA red across", true},
        {"against the arrows", "| A . r\nA red upright", false},
        {"the layer first", "| A b r\nA red layer blue", true},
        {"the layer last", "| A r b\nA red layer blue", false},
        {"enough seats to thaw", "| A r B b\nA red ice 1\nB blue", true},
        {"too few seats to thaw", "| A r B b\nA red ice 2\nB blue", false},
        {"another seat's key", "| A r B b+y\nA red lock yellow\nB blue", true},
        {"its own key", "| A r+y\nA red lock yellow", false},
        {"a hammer before the box", "| r! A = r\nA red count 2", true},
        {"a hammer behind the box", "| r A = r!\nA red count 2", false},
        {"an open side", "| A r\nA red fence west", true},
        {"a fenced side", "| A r\nA red fence east", false},
        {"each half its colour", "| A r\n| B b\nA red joined B\nB blue joined A", true},
        {"each half the other's", "| A b\n| B r\nA red joined B\nB blue joined A", false},
        {"an elevator's front", "| A . 1\nA red\n1 west r", true},
        {"an elevator's side", "| A . 1\nA red\n1 north r", false},
        {"a tube's side", "| A . 1\nA red\n1 tube r", true},
        {"two touched for one place", "| A r B\n| A r B\nA red count 1\nB red count 1", false},
    };
    for (const auto& [what, sketch, isWinnable] : cases) {
        const Puzzle puzzle = ReadSketch(sketch);
        // A malformed board could fail to be won for the wrong reason, so soundness is settled
        // before the search.
        ASSERT_EQ(FindFlaw(puzzle), std::nullopt) << what;
        const Playout best = Assess(puzzle, {.playouts = 4, .patience = 100}).best;
        EXPECT_EQ(best.IsWon(), isWinnable) << what;
        // Replay has to agree with the search: it returns a timeline for drags that win and
        // nothing for drags that do not.
        EXPECT_EQ(Replay(puzzle, best.drags).has_value(), isWinnable) << what;
    }
}

TEST(LevelRules, ADragMustWaitForAnElevator) {
    const Puzzle puzzle = ReadSketch("| A . 1\nA red count 2\n1 west r r");

    // The seat needs both settlers of the elevator. One step east brings it alongside, and then it
    // has to be held there: 1.4 seconds are enough for the two to board, 0.7 are not.
    EXPECT_TRUE(Replay(puzzle, {{.steps = {Side::East}, .holdSeconds = 1.4f}}));
    EXPECT_FALSE(Replay(puzzle, {{.steps = {Side::East}, .holdSeconds = 0.7f}}));
}

TEST(LevelRules, FlawsAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"| A r r\nA red", "capacity differ"},
        {"| A 1\nA red\n1 west r", "starts at an elevator"},
        {"| A r\nA red lock blue", "no key"},
        {"| A r =\nA red", "wood box"},
        {"| A r b B\nA red joined B\nB blue joined A", "do not touch"},
    };
    // A sketch in which no flaw is found becomes empty text, which fails the match with a readable
    // message instead of throwing.
    for (auto [sketch, flaw] : cases)
        EXPECT_THAT(std::string(FindFlaw(ReadSketch(sketch)).value_or("")), testing::HasSubstr(flaw));

    // A sketch has one place per cell and cannot put two pieces on it, so the overlap is made by
    // moving the settler onto the seat afterwards.
    Puzzle overlapping = ReadSketch("| A r\nA red");
    overlapping.settlers[0].cell = overlapping.seats[0].cells.First();
    EXPECT_TRUE(FindFlaw(overlapping));
}

TEST(LevelSolver, FindsAndProvesClearingMoves) {
    const Puzzle jammed = ReadSketch("| # . . # #\n| A S T . r\nA red\nS stone\nT stone");
    EXPECT_TRUE(NeedsClearingMove(Rules(jammed)));
    // Both stones have to step up into the free cells above them before A can pass to the cell
    // beside r, which makes two clearing moves.
    EXPECT_EQ(Assess(jammed, kThorough).best.clearingMoves, 2);

    // The blue seat is in the way too, but it gets out of it by collecting.
    const Puzzle ordered = ReadSketch("| # b #\n| A B r\nA red\nB blue");
    EXPECT_FALSE(NeedsClearingMove(Rules(ordered)));
    // One drag for each seat: B collects b and leaves, then A moves through the freed cell to r.
    EXPECT_EQ(Assess(ordered, kThorough).best.drags.size(), 2);
}

}  // namespace
}  // namespace contentgen::levels
