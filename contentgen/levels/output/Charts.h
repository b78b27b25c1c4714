#pragma once

#include <span>

#include "contentgen/levels/Level.h"
#include "engine/image/Bitmap.h"

/// Pictures of the whole set, for judging it at a glance.
namespace contentgen::levels {

/// Every level as a small diagram, ten to a row, on a card in the colour of its hardness.
engine::Bitmap DrawContactSheet(std::span<const Level> levels);

/// Difficulty against level number, as an SVG document.
std::string DrawDifficultyPlot(std::span<const Level> levels);

}  // namespace contentgen::levels
