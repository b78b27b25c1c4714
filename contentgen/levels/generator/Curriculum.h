#pragma once

#include <algorithm>

#include "contentgen/levels/model/Puzzle.h"
#include "game/gameplay/level/Hardness.h"

namespace contentgen::levels {

using Corvane::Quarrow::Scripts::Hardness;

inline constexpr int kLevelCount = 200;

/// From this file index on, levels are crowded and their hardness follows the pattern of five.
inline constexpr int kFirstRankedIndex = 10;

/// The file index of each mechanic's introduction, by `Mechanic`.
inline constexpr std::array<int, kMechanicCount> kIntroducedAt{4, 9, 12, 17, 21, 26, 31, 36, 41, 46, 51, 56};

/// What the generator is asked to make.
struct Recipe {
    int index = 0;
    Hardness hardness = Hardness::Normal;
    int width = 0;
    int height = 0;
    int colorCount = 0;
    int outline = 0;
    int pattern = 0;
    int leadShape = 0;  ///< A seat shape that the level should show off.
    std::vector<Mechanic> mechanics;
    float difficulty = 0;
    std::uint32_t seed = 0;

    bool Asks(Mechanic mechanic) const { return std::ranges::count(mechanics, mechanic) > 0; }
};

Hardness HardnessAt(int index);
bool IsIntroduction(int index);

/// The first levels and the introductions are drawn by hand.
bool IsHandMade(int index);

/// The recipes of all other levels, in order.
std::vector<Recipe> PlanRecipes();

}  // namespace contentgen::levels
