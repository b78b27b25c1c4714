#pragma once

#include <string_view>

#include "contentgen/levels/model/Puzzle.h"

namespace contentgen::levels {

/// Reads a puzzle drawn as text, and throws `std::invalid_argument` for a drawing that makes no sense. Lines that
/// start with `//` are remarks. Rows of the board start with `|` and hold one word for each cell:
///
///     .  floor        #  no floor        =  wood box        A..Z  a seat        1..4  an elevator or tube
///     c r y b o u p g s l   a settler: cream red yellow blue orange pUrple pink green sky lime,
///                           followed by ! for a hammer, * for a bomb, or + and a colour letter for a key
///
/// Every other line describes a seat or an elevator:
///
///     A red count 5 layer blue ice 2 lock yellow across upright joined B fence north bomb
///     B stone
///     1 south r r b b        (or: 1 tube r r b b)
///
/// A seat takes as many as it has cells unless `count` says otherwise. Bombs get their time once the level is solved.
Puzzle ReadSketch(std::string_view text);

}  // namespace contentgen::levels
