#pragma once

#include <filesystem>
#include <string_view>

#include "engine/image/Bitmap.h"

/// Pictures to and from their file formats. Every operation throws `std::runtime_error` when it fails.
namespace engine {

/// Draws an SVG document as large as fits into `size`, keeping its proportions.
///
/// The rasteriser knows paths, basic shapes, groups, transforms, strokes, opacity and gradients. It ignores filters,
/// masks, clip paths, `<use>` and `<text>`, and a gradient's coordinates must be percentages or in user space.
Bitmap RasterizeSvg(std::string_view document, Vec2i size);

Bitmap LoadPng(const std::filesystem::path& file);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
