/*
 * Holds the shipped set of levels to its promises by reading each level's files and working on the
 * result. ForEachLevel loads data, puzzle and solution of one level after another and hands them
 * to a check. The checks cover soundness and time limits, crowding, the rhythm of difficulty, the
 * introduction of mechanics, the game's database, duplicates and whether the files can be
 * generated again. Some of them gather results across levels and rely on the levels coming in
 * ascending order.
 */
#include <gtest/gtest.h>

#include "contentgen/levels/model/Soundness.h"
#include "contentgen/levels/output/LevelFiles.h"
#include "contentgen/levels/solver/Bounds.h"
#include "engine/core/Resources.h"
#include "game/data/Database.h"
#include "tests/support/ProjectFolder.h"

namespace contentgen::levels {
namespace {

const std::filesystem::path kProject = testing::ProjectFolder();

/// A level as its files give it.
struct Shipped {
    explicit Shipped(int index)
        : data(LevelFiles(kProject).ReadLevel(index)),
          puzzle(ToPuzzle(data)),
          solution(ToSolution(LevelFiles(kProject).ReadSolution(index))) {}

    // Members are initialised in the order of their declaration, and the puzzle is built from the
    // data, so data has to stay above it.
    LevelData data;
    Puzzle puzzle;
    Solution solution;
};

// The files are read anew for each call, and the Shipped lives only until the check returns, so a
// check must copy what it wants to keep. A failed ASSERT inside a check leaves that check alone,
// and the loop goes on to the next level.
void ForEachLevel(const std::function<void(int, const Shipped&)>& check) {
    for (int index = 0; index < kLevelCount; ++index) {
        SCOPED_TRACE(LevelName(index));
        check(index, Shipped(index));
    }
}

/// The board as text, flipped as asked, with colours named in the order in which they come up.
std::string Portrait(const Puzzle& puzzle, bool flipX, bool flipY) {
    const CellRect board = puzzle.floor.Bounds();
    std::map<int, char> names;
    // A new colour gets the next free letter and a known one keeps its own: colours 7, 2, 7 become
    // a, b, a. Two boards that differ only in which colours they use therefore give the same text.
    const auto name = [&](int color) { return names.try_emplace(color, 'a' + names.size()).first->second; };
    std::string text;
    for (int y = 0; y < board.height; ++y, text += '\n') {
        const int row = flipY ? board.height - 1 - y : y;
        for (int x = 0; x < board.width; ++x) {
            const Cell cell = CellAt(flipX ? board.width - 1 - x : x, row);
            // A cell is written as its ground followed by what stands on it: a floor cell under a
            // seat of the first colour reads ".Sa", one with a settler of that colour ".a".
            // Mechanics such as ice leave no trace in the text.
            text += puzzle.floor.Has(cell) ? '.' : '#';
            for (const SettlerPiece& settler : puzzle.settlers)
                if (settler.cell == cell) text += name(settler.color);
            for (const SeatPiece& seat : puzzle.seats)
                if (seat.cells.Has(cell)) text += {'S', name(seat.color)};
        }
    }
    return text;
}

TEST(LevelSet, EveryLevelIsSoundAndItsSolutionBeatsItsClocksWithTimeToSpare) {
    ForEachLevel([](int, const Shipped& level) {
        ASSERT_EQ(FindFlaw(level.puzzle), std::nullopt);
        EXPECT_LE(level.puzzle.settlers.size(), 55);
        const std::optional<Timeline> timeline = Replay(level.puzzle, level.solution);
        // Stops this level's check if the solution does not win, since the timeline is read below.
        ASSERT_TRUE(timeline);

        // The share of a clock that the solution may use. With 120 seconds, a Normal level has to
        // be won within 60 and a harder one within 80.
        const float share = level.data.hardness == Hardness::Normal ? 0.5f : 2 / 3.0f;
        const auto expectInTime = [&](float needed, int allowed) { EXPECT_LE(needed, share * allowed); };
        const auto expectDefused = [&](const auto& pieces, const std::vector<float>& goneAt) {
            // The times run parallel to the pieces, index by index. A piece whose bombSeconds is
            // zero carries no bomb and has no deadline.
            for (std::size_t i = 0; i < pieces.size(); ++i)
                if (pieces[i].bombSeconds > 0) expectInTime(goneAt[i], pieces[i].bombSeconds);
        };
        expectInTime(timeline->won, level.data.durationInSeconds);
        expectDefused(level.puzzle.seats, timeline->seatGone);
        expectDefused(level.puzzle.settlers, timeline->settlerGone);
    });
}

TEST(LevelSet, LaterLevelsAreCrowdedPuzzlesInWhichOrderMatters) {
    ForEachLevel([](int index, const Shipped& level) {
        if (index < kFirstRankedIndex || IsIntroduction(index)) return;
        const Rules rules(level.puzzle);
        // At most a third of the floor may be free: 60 floor cells allow 20 free ones.
        EXPECT_LE(3 * level.puzzle.FreeCells().Count(), level.puzzle.floor.Count());
        // At least one seat cannot be filled until another has made way, so the order of moves
        // counts.
        EXPECT_LT(SeatsFillableAtOnce(rules), rules.SeatCount());
        EXPECT_TRUE(level.data.hardness == Hardness::Normal || NeedsClearingMove(rules));
    });
}

TEST(LevelSet, EveryFiveLevelsAreLabelledByTheirMeasuredDifficulty) {
    constexpr std::array kPattern{Hardness::Normal, Hardness::Normal, Hardness::Normal, Hardness::Hard,
                                  Hardness::Superhard};
    // Lives outside the callback because a level is compared with the earlier ones of its group of
    // five, whose measures were stored by previous calls.
    std::array<float, kPattern.size()> five{};
    ForEachLevel([&](int index, const Shipped& level) {
        const std::size_t place = index % kPattern.size();
        EXPECT_EQ(level.data.hardness, index < kFirstRankedIndex ? Hardness::Normal : kPattern[place]);
        five[place] = Measure(level.puzzle, level.solution).Difficulty();
        if (level.data.hardness != Hardness::Normal) {
            // The range ends before the level's own place. The Hard level at place 3 has to exceed
            // places 0 to 2, and the Superhard one at place 4 has to exceed the Hard one as well.
            EXPECT_GT(five[place], *std::max_element(five.begin(), five.begin() + place));
        }
    });
}

TEST(LevelSet, EachMechanicFirstAppearsAloneAtItsIntroductionAndComesBackOften) {
    std::array<std::vector<int>, kMechanicCount> usedAt;
    ForEachLevel([&](int index, const Shipped& level) {
        int used = 0;
        for (int mechanic = 0; mechanic < kMechanicCount; ++mechanic) {
            if (!level.puzzle.Uses(static_cast<Mechanic>(mechanic))) continue;
            // Indices are added in ascending order, so the first entry of a list is the level
            // where the mechanic first appears.
            usedAt[mechanic].push_back(index);
            ++used;
        }
        EXPECT_TRUE(!IsIntroduction(index) || used == 1);
    });
    for (int mechanic = 0; mechanic < kMechanicCount; ++mechanic) {
        // For a mechanic that no level uses, at(0) throws and so fails the test.
        EXPECT_EQ(usedAt[mechanic].at(0), kIntroducedAt[mechanic]);
        EXPECT_GE(usedAt[mechanic].size(), 15) << "mechanic " << mechanic;
    }
}

TEST(LevelSet, TheDatabaseListsTheSetAndIntroducesEachMechanicAtItsLevel) {
    const auto& database = Corvane::Quarrow::Scripts::Database::Instance();
    // The sizes have to agree before the loop below may index the list.
    ASSERT_EQ(database.Levels().size(), kLevelCount);
    for (int index = 0; index < kLevelCount; ++index) EXPECT_EQ(database.Levels()[index], LevelName(index));

    ASSERT_EQ(database.featureIntroductions.size(), kMechanicCount);
    for (int mechanic = 0; mechanic < kMechanicCount; ++mechanic) {
        const auto& feature = database.featureIntroductions[mechanic];
        EXPECT_EQ(feature.featureUnlockLevel, kIntroducedAt[mechanic]);
        EXPECT_TRUE(engine::Resources::Find(feature.featureImage.Name() + ".svg")) << feature.featureName;
    }
}

TEST(LevelSet, NoLevelIsAMirrorOrRecolouringOfAnother) {
    std::set<std::string> seen;
    ForEachLevel([&](int, const Shipped& level) {
        const Puzzle& puzzle = level.puzzle;
        // A board and its mirror images yield the same four texts in a different order, so the
        // smallest of them stands for the whole family. Colours are named after the flip, so
        // recolouring does not change it either.
        const std::string portrait = std::min({Portrait(puzzle, false, false), Portrait(puzzle, false, true),
                                               Portrait(puzzle, true, false), Portrait(puzzle, true, true)});
        EXPECT_TRUE(seen.insert(portrait).second);
    });
}

TEST(LevelSet, SketchesAndSeedsGiveTheShippedFilesAgain) {
    constexpr int kQuickToGenerate = 30;
    for (int index = 0; index < kLevelCount; ++index) {
        // Hand-made levels are all made again, but of the generated ones just the one at index 30,
        // to keep the test short. Equality requires that generation gives the same result on each
        // run.
        if (!IsHandMade(index) && index != kQuickToGenerate) continue;
        const Level level = MakeLevel(index, kProject / "contentgen/levels/handmade/sketches");
        EXPECT_TRUE(ToLevelData(level) == Shipped(index).data) << LevelName(index);
    }
}

}  // namespace
}  // namespace contentgen::levels
