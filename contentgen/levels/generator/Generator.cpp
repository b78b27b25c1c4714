#include "contentgen/levels/generator/Generator.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "contentgen/levels/generator/Composer.h"
#include "contentgen/levels/generator/Stencils.h"
#include "contentgen/levels/model/Soundness.h"
#include "contentgen/levels/solver/Assessment.h"
#include "contentgen/levels/solver/Bounds.h"

namespace contentgen::levels {
namespace {

// A draft's cost falls in stages, and the solver, which is slow, is asked only about drafts in the last two.
constexpr float kUnsound = std::numeric_limits<float>::max();
constexpr float kOutOfReach = 3000;
constexpr float kTooOpen = 2000;
constexpr float kLost = 1000;

constexpr Effort kQuick{.playouts = 6, .patience = kThorough.patience};

constexpr int kMutationsPerDraft = 25000;
constexpr int kSolvesPerDraft = 700;
constexpr int kMostDrafts = 400;
constexpr std::size_t kFinalists = 6;
constexpr int kThrowsPerPattern = 3000;
constexpr int kDraftsPerPattern = 3;
constexpr int kDraftsPerOutline = 30;

/// How much worse than the current draft a change may be and still be kept, so that the search leaves a rut.
constexpr float kSlack = 0.8f;

/// The puzzle with one of the mechanics that only hold a seat back taken off.
Puzzle Without(Mechanic mechanic, Puzzle puzzle) {
    for (SeatPiece& seat : puzzle.seats) {
        if (mechanic == Mechanic::Pointer) seat.axis = Axis::Free;
        if (mechanic == Mechanic::Freezing) seat.ice = 0;
        if (mechanic == Mechanic::Locked) seat.lockColor = kNone;
        if (mechanic == Mechanic::Barrier) seat.fences.reset();
    }
    return puzzle;
}

/// Whether a mechanic is mere decoration: the solution never meets it, or the level is no easier without it.
bool IsIdle(Mechanic mechanic, const Puzzle& puzzle, const Playout& best) {
    switch (mechanic) {
        case Mechanic::Stone:
            return std::ranges::none_of(best.drags,
                                        [&](const Drag& drag) { return puzzle.seats[drag.seat].IsStone(); });
        case Mechanic::WoodBox: return !(Replay(puzzle, best.drags)->swept & puzzle.woodBox);
        case Mechanic::Pointer:
        case Mechanic::Freezing:
        case Mechanic::Locked:
        case Mechanic::Barrier:
            return Assess(Without(mechanic, puzzle), kQuick).best.Difficulty() > best.Difficulty() - 0.9f;
        default: return false;
    }
}

/// Improves one draft by small changes.
class Tuner {
public:
    Tuner(const Recipe& recipe, Dice& dice) : _recipe(recipe), _dice(dice) {}

    /// The tidiest draft met on the way that is all that the recipe asks.
    std::optional<Draft> Tune(Draft current) {
        float cost = kUnsound;
        for (int i = 0; i < kMutationsPerDraft && _solves < kSolvesPerDraft; ++i) {
            Draft changed = current;
            for (int changes = _dice.Between(1, 2); changes > 0; --changes) changed.Mutate(_dice);
            const float limit = cost + kSlack * static_cast<float>(_dice.Below(100)) / 100;
            const float changedCost = Cost(changed, limit);
            if (changedCost >= limit) continue;
            current = std::move(changed);
            cost = changedCost;
        }
        return _best;
    }

private:
    /// May stop early with any answer of at least `limit`.
    float Cost(Draft& draft, float limit) {
        if (!IsCrowded(draft.puzzle) || !draft.Settle() || FindFlaw(draft.puzzle)) return kUnsound;
        const float untidiness = draft.Untidiness();
        if (untidiness >= limit) return untidiness;

        const Rules rules(draft.puzzle);
        if (const int pieces = PiecesOutOfReach(rules)) return kOutOfReach + static_cast<float>(pieces) + untidiness;
        const int fillable = SeatsFillableAtOnce(rules);
        if (fillable * 3 > rules.SeatCount() || (IsHard() ? !NeedsClearingMove(rules) : fillable == 0))
            return kTooOpen + untidiness / 4;
        return untidiness + SolverCost(draft, limit - untidiness);
    }

    /// More playouts can only find an easier win, so a draft that is too easy at a glance needs no closer look.
    float SolverCost(const Draft& draft, float limit) {
        ++_solves;
        const Playout glance = Assess(draft.puzzle, {1, kThorough.patience}).best;
        if (!glance.IsWon()) return kLost + static_cast<float>(glance.settlersLeft);
        if (glance.Difficulty() < _recipe.difficulty && Miss(glance) >= limit) return limit;

        const float shortfall = Shortfall(draft.puzzle, Assess(draft.puzzle, kQuick));
        if (shortfall > 0 || shortfall >= limit) return shortfall;
        const float proven = Shortfall(draft.puzzle, Assess(draft.puzzle, kThorough));
        _solves += kThorough.playouts / 8;
        if (proven == 0 && (!_best || draft.Untidiness() < _best->Untidiness())) _best = draft;
        return proven;
    }

    float Miss(const Playout& playout) const {
        return 40 * std::max(0.0f, std::abs(playout.Difficulty() / _recipe.difficulty - 1) - kDifficultyTolerance);
    }

    /// 0 for a winnable puzzle that is as hard as asked, for the right reasons, and has few dead ends.
    float Shortfall(const Puzzle& puzzle, const Assessment& assessment) const {
        const int rank = static_cast<int>(_recipe.hardness);
        const int clearing = assessment.best.clearingMoves;
        const int clearingMiss = std::max({0, 2 * rank - clearing, clearing - (2 + 3 * rank)});
        const float leastWinShare = IsHard() ? 0.65f : 0.9f;
        const float miss = Miss(assessment.best) + static_cast<float>(clearingMiss) +
                           15 * std::max(0.0f, leastWinShare - assessment.winShare);

        // Only a draft that is right in all else is worth the further solving; until then every mechanic counts as
        // idle.
        const auto idle = std::ranges::count_if(_recipe.mechanics, [&](Mechanic mechanic) {
            return miss > 0 || IsIdle(mechanic, puzzle, assessment.best);
        });
        return miss + 2 * static_cast<float>(idle);
    }

    bool IsHard() const { return _recipe.hardness != Hardness::Normal; }

    const Recipe& _recipe;
    Dice& _dice;
    std::optional<Draft> _best;
    int _solves = 0;
};

/// Bombs go on what the solution removes in its first half or so, where they change what the player does first.
void AddBombs(const Recipe& recipe, Puzzle& puzzle, Dice& dice) {
    const Timeline timeline = Replay(puzzle, Assess(puzzle, kThorough).best.drags).value();
    const auto arm = [&](auto& pieces, const std::vector<float>& goneAt, auto isPlain) {
        std::vector<std::pair<float, int>> byFit;
        const float aim = timeline.won * static_cast<float>(dice.Between(25, 60)) / 100;
        for (int i = 0; i < std::ssize(pieces); ++i)
            if (isPlain(pieces[i])) byFit.emplace_back(std::abs(goneAt[i] - aim), i);
        pieces[std::ranges::min(byFit).second].bombSeconds = 1;
    };
    for (int bombs = dice.Between(1, 2); bombs > 0; --bombs) {
        if (recipe.Asks(Mechanic::SeatBomb))
            arm(puzzle.seats, timeline.seatGone, [](const SeatPiece& seat) {
                return !seat.IsStone() && seat.ice == 0 && seat.lockColor == kNone && seat.axis == Axis::Free;
            });
        if (recipe.Asks(Mechanic::SettlerBomb))
            arm(puzzle.settlers, timeline.settlerGone,
                [](const SettlerPiece& settler) { return settler.keyColor == kNone && !settler.hasHammer; });
    }
}

std::optional<Draft> ComposeWithPatience(const Recipe& recipe, Dice& dice) {
    for (int i = 0; i < kThrowsPerPattern; ++i)
        if (auto draft = Compose(recipe, dice)) return draft;
    return std::nullopt;
}

}  // namespace

Puzzle Generate(Recipe recipe) {
    Dice dice(recipe.seed);
    std::vector<Draft> finalists;
    for (int drafts = 1; finalists.size() < kFinalists && drafts <= kMostDrafts; ++drafts) {
        const std::optional<Draft> draft = ComposeWithPatience(recipe, dice);
        if (auto tuned = draft ? Tuner(recipe, dice).Tune(*draft) : std::nullopt) finalists.push_back(*tuned);

        // Not every pattern suits every outline, nor every outline every mechanic.
        if (!draft || drafts % kDraftsPerPattern == 0) recipe.pattern = dice.Below(SettlerPatterns().size());
        if (finalists.empty() && drafts % kDraftsPerOutline == 0) recipe.outline = dice.Below(Outlines().size());
    }
    if (finalists.empty())
        throw std::runtime_error(fmt::format("No draft meets the recipe of level {}", recipe.index + 1));

    // Faults add up with the number of seats, and that must not favour bare boards.
    const auto faultsPerSeat = [](const Draft& draft) {
        return (draft.Untidiness() + 2) / static_cast<float>(draft.puzzle.seats.size());
    };
    Puzzle puzzle = std::ranges::min(finalists, {}, faultsPerSeat).puzzle;
    AddBombs(recipe, puzzle, dice);
    return puzzle;
}

}  // namespace contentgen::levels
