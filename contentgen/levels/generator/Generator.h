#pragma once

#include "contentgen/levels/generator/Curriculum.h"

namespace contentgen::levels {

/// How far, as a share, a level's measured difficulty may lie from what its recipe asks for.
inline constexpr float kDifficultyTolerance = 0.06f;

/// Composes drafts and tunes each against the solver until one is winnable, tidy and as hard as asked. The same
/// recipe always gives the same puzzle. Throws when the recipe cannot be met.
Puzzle Generate(Recipe recipe);

}  // namespace contentgen::levels
