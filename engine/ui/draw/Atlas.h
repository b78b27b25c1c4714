#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/image/Bitmap.h"
#include "engine/render/gpu/Texture.h"
#include "engine/text/Font.h"

namespace engine::ui {

struct SpriteArt;

/// The one texture that holds every picture and glyph in use, which lets a whole screen be a single draw.
/// Regions are texture coordinates, with `min` at the bottom left corner of what they show.
class Atlas {
public:
    /// Pictures are sized against `roomForPictures`, so that they come out the same in a smaller atlas.
    Atlas(Vec2i size, Vec2i roomForPictures);
    ~Atlas();

    render::Texture& Texture() { return *_texture; }

    Bounds2 Glyph(text::GlyphId glyph);

    /// The picture, rasterised for about `pixelsPerUnit` pixels to each unit of its document.
    Bounds2 Picture(const SpriteArt& art, float pixelsPerUnit);

    /// Whether something did not fit; what was painted since the last `Reset` is then incomplete.
    bool IsFull() const { return _isFull; }

    /// How many of its pixels the regions that this frame has asked for take up, so far.
    int PixelsInUse() const;

    /// Forgets every region, and takes on a new size.
    void Reset(Vec2i size);
    void SetRoomForPictures(Vec2i room) { _roomForPictures = room; }

private:
    struct Packing;

    struct Region {
        Bounds2 bounds;
        int pixels = 0;
        std::int64_t lastFrame = -1;
    };

    Region Add(const Bitmap& bitmap);
    std::optional<Vec2i> Reserve(Vec2i size);
    Bounds2 Use(Region& region);

    std::unique_ptr<render::Texture> _texture;
    Vec2i _roomForPictures;
    std::unique_ptr<Packing> _packing;
    std::unordered_map<text::GlyphId, Region> _glyphs;
    std::map<std::pair<const SpriteArt*, int>, Region> _pictures;
    bool _isFull = false;
    std::int64_t _frame = -1;
    int _pixelsInUse = 0;
};

}  // namespace engine::ui
