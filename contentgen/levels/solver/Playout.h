#pragma once

#include "contentgen/levels/model/Dice.h"
#include "contentgen/levels/solver/Solution.h"

namespace contentgen::levels {

/// One attempt at a puzzle, played as a careful person would: fill a seat if one can be filled, else collect what can
/// be reached, else look for the fewest seats to move aside. It never takes a move back, so it can lose.
struct Playout {
    Solution drags;
    int settlersLeft = 0;  ///< 0 for a win.
    int clearingMoves = 0;
    float narrowness = 0;  ///< Over the drags that collect, the sum of 1 / (seats that could have collected).

    bool IsWon() const { return settlersLeft == 0; }

    /// The measure by which levels are ranked: the drags, with extra weight on those that take thought.
    float Difficulty() const { return static_cast<float>(std::ssize(drags) + 2 * clearingMoves) + 2 * narrowness; }
};

/// `patience` is how many arrangements of the seats are tried before a jam is given up.
Playout PlayOut(const Rules& rules, Dice& dice, int patience);

/// A given solution, which must be legal, measured as if it had been played out.
Playout Measure(const Puzzle& puzzle, const Solution& solution);

/// How many seats can be filled by a single drag from the start.
int SeatsFillableAtOnce(const Rules& rules);

}  // namespace contentgen::levels
