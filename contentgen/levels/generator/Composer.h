#pragma once

#include <optional>

#include "contentgen/levels/generator/Curriculum.h"
#include "contentgen/levels/generator/Draft.h"

namespace contentgen::levels {

/// Whether the share of empty floor is that of a real puzzle: little enough to be in each other's way, enough to move.
bool IsCrowded(const Puzzle& puzzle);

/// Lays out a symmetric board to a recipe: outline, fixtures, a pattern of settlers cut into runs, seats, colours and
/// mechanics other than bombs. The draft is sound but seldom winnable yet. None when the throw did not work out.
std::optional<Draft> Compose(const Recipe& recipe, Dice& dice);

}  // namespace contentgen::levels
