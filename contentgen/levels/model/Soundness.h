#pragma once

#include <optional>
#include <string_view>

#include "contentgen/levels/model/Puzzle.h"

namespace contentgen::levels {

/// The first thing that is wrong with a puzzle before any move is made; none for a sound one. Mixes of mechanics
/// whose outcome in the game `Rules` cannot foretell count as wrong.
std::optional<std::string_view> FindFlaw(const Puzzle& puzzle);

}  // namespace contentgen::levels
