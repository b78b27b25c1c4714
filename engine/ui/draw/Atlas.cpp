#include "engine/ui/draw/Atlas.h"

#include <algorithm>

#include "engine/image/ImageFiles.h"
#include "engine/ui/draw/SpriteArt.h"

namespace engine::ui {
namespace {

// Sizes come in steps, so that a picture that grows smoothly is not rasterised again in every frame.
constexpr float kStepsPerDoubling = 4;
constexpr float kLongestSideOfTheAtlas = 0.6f;
constexpr float kLargestShareOfTheAtlas = 0.12f;
constexpr float kTallestShelfToFit = 1.35f;

}  // namespace

Atlas::Atlas(Vec2i size, Vec2i roomForPictures) : _roomForPictures(roomForPictures) {
    Reset(size);
}

void Atlas::Reset(Vec2i size) {
    // It grows while a frame is drawn. The old storage goes first and the new one is made at once, so that neither the
    // two nor the pictures of a whole screen waiting for it add up.
    const bool isGrowing = _texture && _texture->Size() != size;
    if (isGrowing) {
        _texture.reset();
        render::GlObject::DeleteReleased();
    }
    if (!_texture) _texture = std::make_unique<render::Texture>(size, render::PixelFormat::Rgba);
    if (isGrowing) _texture->Bind(0);
    _shelves.clear();
    _glyphs.clear();
    _pictures.clear();
    _isFull = false;
}

Bounds2 Atlas::Glyph(text::GlyphId glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace(glyph);
    if (isNew) entry->second = Add(text::Font::Instance().Field(glyph).ToBitmap());
    return entry->second;
}

Bounds2 Atlas::Picture(const SpriteArt& art, float pixelsPerUnit) {
    const float longestSide = std::max(art.size.x, art.size.y);
    const Vec2 room = glm::max(_texture->Size(), _roomForPictures);
    const float largest = std::min(kLongestSideOfTheAtlas * room.x / longestSide,
                                   std::sqrt(kLargestShareOfTheAtlas * room.x * room.y / (art.size.x * art.size.y)));
    const float wanted = std::clamp(pixelsPerUnit, 1 / longestSide, largest);
    const int step = static_cast<int>(std::ceil(std::log2(wanted) * kStepsPerDoubling - 0.01f));

    const auto [entry, isNew] = _pictures.try_emplace({&art, step});
    if (!isNew) return entry->second;

    const Vec2 size = art.size * std::exp2(static_cast<float>(step) / kStepsPerDoubling);
    const Vec2i wholeSize = glm::max(Vec2i(glm::round(size)), 1);
    Bitmap bitmap = RasterizeSvg(art.document, wholeSize);
    bitmap.Premultiply();
    Bounds2 region = Add(bitmap);

    // The picture keeps its proportions, so it may stop short of the bitmap's right or bottom edge.
    const Vec2 scales = Vec2(wholeSize) / art.size;
    const Vec2 covered = art.size * std::min(scales.x, scales.y) / Vec2(_texture->Size());
    region.max.x = region.min.x + covered.x;
    region.min.y = region.max.y + covered.y;
    return entry->second = region;
}

Bounds2 Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = bitmap.WithRepeatedEdge();
    const std::optional<Vec2i> origin = Reserve(padded.Size());
    if (!origin) {
        _isFull = true;
        return {};
    }
    const std::span<const Pixel> pixels = padded.Pixels();
    _texture->Update(*origin, padded.Size(), {&pixels.front().r, pixels.size_bytes()});

    const Vec2 topLeft = Vec2(*origin + 1) / Vec2(_texture->Size());
    const Vec2 size = Vec2(bitmap.Size()) / Vec2(_texture->Size());
    return {{topLeft.x, topLeft.y + size.y}, {topLeft.x + size.x, topLeft.y}};
}

std::optional<Vec2i> Atlas::Reserve(Vec2i size) {
    const Vec2i room = _texture->Size();
    const auto findShelf = [&](float tallest) {
        return std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
            return shelf.height >= size.y && shelf.height <= tallest && shelf.used + size.x <= room.x;
        });
    };
    auto shelf = findShelf(size.y * kTallestShelfToFit);
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (shelf == _shelves.end() && top + size.y <= room.y && size.x <= room.x)
        shelf = _shelves.insert(shelf, {top, size.y});

    // Wasting the height of a taller shelf is better than a larger atlas.
    if (shelf == _shelves.end()) shelf = findShelf(room.y);
    if (shelf == _shelves.end()) return std::nullopt;
    shelf->used += size.x;
    return Vec2i(shelf->used - size.x, shelf->top);
}

}  // namespace engine::ui
