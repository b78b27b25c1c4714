/*
 * Plays a puzzle many times with one run of dice and keeps the best playout and the share of wins.
 */
#include "contentgen/levels/solver/Assessment.h"

namespace contentgen::levels {

Assessment Assess(const Puzzle& puzzle, Effort effort) {
    const auto rank = [](const Playout& playout) { return std::pair(playout.settlersLeft, playout.Difficulty()); };
    const Rules rules(puzzle);
    Dice dice(0);
    Assessment assessment;
    int wins = 0;
    for (int i = 0; i < effort.playouts; ++i) {
        Playout playout = PlayOut(rules, dice, effort.patience);
        wins += playout.IsWon();
        // The first playout is taken unranked, because an empty `best` would count as a win of no
        // difficulty.
        if (i == 0 || rank(playout) < rank(assessment.best)) assessment.best = std::move(playout);
    }
    assessment.winShare = static_cast<float>(wins) / static_cast<float>(effort.playouts);
    return assessment;
}

}  // namespace contentgen::levels
