#pragma once

#include "contentgen/levels/generator/Symmetry.h"
#include "contentgen/levels/model/Dice.h"
#include "contentgen/levels/model/Puzzle.h"

namespace contentgen::levels {

/// Settlers that share a colour whatever it is: a row or block on the board, or a stretch of an elevator's queue.
struct Run {
    CellSet cells;
    int elevator = kNone;
    int size = 0;
    int color = kNone;
};

/// A level being worked on. Its outline and its runs are settled; seats, colours and mechanics can still change.
struct Draft {
    Puzzle puzzle;
    Symmetry symmetry;
    std::vector<Run> runs;
    std::vector<int> palette;
    int leadShape = 0;

    /// Gives the settlers their runs' colours and shares each colour out among its seats. False when that leaves a
    /// colour unused or a seat with no sensible capacity.
    bool Settle();

    /// Makes one small random change that keeps the layout symmetric.
    void Mutate(Dice& dice);

    /// How far the board is from looking designed; below about 5 it is hard to fault.
    float Untidiness() const;

    bool HasLeadShape() const;

    /// A random seat shape that fits into `room` together with its twin; empty when none was found.
    CellSet FindSeatPlace(CellSet room, Dice& dice) const;
};

}  // namespace contentgen::levels
