#pragma once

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

    render::Texture& Texture() { return *_texture; }

    Bounds2 Glyph(text::GlyphId glyph);

    /// The picture, rasterised for about `pixelsPerUnit` pixels to each unit of its document.
    Bounds2 Picture(const SpriteArt& art, float pixelsPerUnit);

    /// Whether something did not fit; what was painted since the last `Reset` is then incomplete.
    bool IsFull() const { return _isFull; }

    /// Forgets every region, and takes on a new size.
    void Reset(Vec2i size);
    void SetRoomForPictures(Vec2i room) { _roomForPictures = room; }

private:
    /// A row of regions of similar height, filled from the left.
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Bounds2 Add(const Bitmap& bitmap);
    std::optional<Vec2i> Reserve(Vec2i size);

    std::unique_ptr<render::Texture> _texture;
    Vec2i _roomForPictures;
    std::vector<Shelf> _shelves;
    std::unordered_map<text::GlyphId, Bounds2> _glyphs;
    std::map<std::pair<const SpriteArt*, int>, Bounds2> _pictures;
    bool _isFull = false;
};

}  // namespace engine::ui
