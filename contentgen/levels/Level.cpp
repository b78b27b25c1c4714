/*
 * Makes a finished level from its index, starting from a sketch file or from a generator's recipe.
 * Both ways end in FinishLevel, which checks the puzzle, finds a solution and replays it. The
 * times of that replay set the bombs' fuses and the level's clock, so both follow from a solution
 * known to work.
 */
#include "contentgen/levels/Level.h"

#include <cmath>

#include <fmt/format.h>

#include "contentgen/levels/generator/Generator.h"
#include "contentgen/levels/handmade/Sketch.h"
#include "contentgen/levels/model/Soundness.h"
#include "engine/core/Files.h"

namespace contentgen::levels {
namespace {

/// A clock allows a multiple of the time that the solution's drags take, the rest being for thought.
struct Allowance {
    float factor;
    int extraSeconds;
    int roundTo;

    int For(float solutionSeconds) const {
        const float seconds = solutionSeconds * factor + static_cast<float>(extraSeconds);
        // Rounds up to a full step. A normal level won in 42 s gets 42 * 3 + 45 = 171 s, which
        // becomes 180; a bomb whose piece is gone after 10 s gets 38 s, which becomes 40.
        return static_cast<int>(std::ceil(seconds / static_cast<float>(roundTo))) * roundTo;
    }
};

constexpr Allowance kNormalTime{.factor = 3, .extraSeconds = 45, .roundTo = 15};
constexpr Allowance kHardTime{.factor = 2.5f, .extraSeconds = 45, .roundTo = 15};
constexpr Allowance kBombTime{.factor = 2.3f, .extraSeconds = 15, .roundTo = 5};

Puzzle LoadSketch(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::files::Read(file);
    if (!text) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    return ReadSketch(*text);
}

// Expects goneAt to hold one time per piece, in the same order. A fuse above zero only marks a
// piece as having a bomb; its old value is replaced.
void SetFuses(auto& pieces, const std::vector<float>& goneAt) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].bombSeconds > 0) pieces[i].bombSeconds = kBombTime.For(goneAt[i]);
}

Level FinishLevel(int index, Puzzle puzzle) {
    // Flaws are looked for first, so that the costly search runs on sound puzzles only.
    if (const auto flaw = FindFlaw(puzzle)) throw std::runtime_error(fmt::format("{}: {}", LevelName(index), *flaw));
    Assessment assessment = Assess(puzzle, kThorough);
    const std::optional<Timeline> timeline = Replay(puzzle, assessment.best.drags);
    if (!timeline) throw std::runtime_error(fmt::format("{}: no solution found", LevelName(index)));

    // The fuses can only be set after the replay, as they come from its times. The assessment was
    // therefore made with the fuses the puzzle came with.
    SetFuses(puzzle.seats, timeline->seatGone);
    SetFuses(puzzle.settlers, timeline->settlerGone);
    const Hardness hardness = HardnessAt(index);
    // Every hardness other than Normal shares the tighter allowance.
    const int seconds = (hardness == Hardness::Normal ? kNormalTime : kHardTime).For(timeline->won);
    return {index, std::move(puzzle), hardness, std::move(assessment), seconds};
}

}  // namespace

// Indices count from 0 and names from 1, so index 0 is "Level_1". Sketch files are found by this
// name too.
std::string LevelName(int index) {
    return fmt::format("Level_{}", index + 1);
}

Level MakeLevel(int index, const std::filesystem::path& sketches) {
    if (IsHandMade(index)) return FinishLevel(index, LoadSketch(sketches / (LevelName(index) + ".txt")));
    const std::vector<Recipe> recipes = PlanRecipes();
    // Each index that is not handmade needs a recipe in the plan, as the result of the search is
    // used directly.
    return FinishLevel(index, Generate(*std::ranges::find(recipes, index, &Recipe::index)));
}

}  // namespace contentgen::levels
