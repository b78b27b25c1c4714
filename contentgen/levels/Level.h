#pragma once

#include <filesystem>
#include <string>

#include "contentgen/levels/generator/Curriculum.h"
#include "contentgen/levels/solver/Assessment.h"

namespace contentgen::levels {

/// A finished level: solved, labelled and with its clocks set.
struct Level {
    int index = 0;
    Puzzle puzzle;
    Hardness hardness = Hardness::Normal;
    Assessment assessment;
    int seconds = 0;
};

/// "Level_1" for file index 0.
std::string LevelName(int index);

/// Solves the puzzle and sets the level's time and the bombs' from the solution. Throws for one that is unsound or
/// cannot be won.
Level FinishLevel(int index, Puzzle puzzle);

/// Makes one level: a hand-made one from its sketch in that folder, any other from its recipe.
Level MakeLevel(int index, const std::filesystem::path& sketches);

}  // namespace contentgen::levels
