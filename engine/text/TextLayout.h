#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine::text {

struct LayoutOptions {
    Vec2 box;                 ///< A side of 0 sets no limit.
    Vec2 align{0.5f, 0.5f};   ///< Where the text sits in the box, as fractions of the box's size; y up.
    bool wrap = false;        ///< Break lines that are wider than the box.
    bool shrinkToFit = true;  ///< Scale everything down until it fits the box.

    bool operator==(const LayoutOptions&) const = default;
};

struct PlacedGlyph {
    GlyphId id = 0;
    Vec2 pen;  ///< From the box's bottom left corner.
    float size = 0;
    std::optional<Color> color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Blanks are left out.
    Vec2 size;                        ///< Of the block of lines.
    Vec2 end;                         ///< The middle of the last line's right end, where a caret goes.
    int lineCount = 0;
    float scale = 1;  ///< Below 1 when the text had to shrink.
};

/// Sets text into a box; centred lines are broken as evenly as they can be.
/// Capitals and digits are centred on their line, so a label looks centred on its button.
TextLayout LayOut(std::span<const Run> runs, const LayoutOptions& options);

}  // namespace engine::text
