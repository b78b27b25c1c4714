#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"

namespace engine::text {

using GlyphId = std::uint32_t;

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    GlyphId id = 0;
    std::size_t byte = 0;  ///< Where its characters start in the run.
    Vec2 offset;
    float advance = 0;
};

/// A glyph as a distance field: half of full scale on the contour, falling to 0 over `Font::kSpread` outward.
struct GlyphField {
    Vec2i size{0, 0};
    std::vector<std::uint8_t> distances;  ///< Row by row from the top; empty for a blank.
    Bounds2 bounds;                       ///< What the field covers, in ems from the pen, y up.

    /// With the distance in every channel.
    Bitmap ToBitmap() const;
};

/// The typeface of all text. One distance field per glyph serves every size and outline.
class Font {
public:
    /// How far a distance field reaches beyond the contour, in ems; no outline can be thicker.
    static constexpr float kSpread = 0.25f;

    /// Loads the font on first use, and throws when it is not installed.
    static Font& Instance();

    Font();
    ~Font();

    /// The height of a capital letter, in ems.
    float CapHeight() const { return _capHeight; }

    /// Turns UTF-8 text into kerned glyphs.
    std::vector<ShapedGlyph> Shape(std::string_view run);

    /// Made on first use. The reference stays valid for the run.
    const GlyphField& Field(GlyphId glyph);

    /// A field takes a few milliseconds, so a screen of new letters would stutter. This makes one more of the printable
    /// ASCII characters ahead of its use, until all are there.
    void PrepareNextCommonGlyph();

private:
    struct Libraries;

    GlyphField MakeField(GlyphId glyph);

    std::unique_ptr<Libraries> _libraries;
    std::unordered_map<GlyphId, GlyphField> _fields;
    float _capHeight = 0;
    char _nextCommonCharacter = '!';
};

}  // namespace engine::text
