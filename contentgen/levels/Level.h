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

/// Makes one level: a hand-made one from its sketch in that folder, any other from its recipe. Its time and
/// its bombs' are set from its solution. Throws for one that is unsound or cannot be won.
Level MakeLevel(int index, const std::filesystem::path& sketches);

}  // namespace contentgen::levels
