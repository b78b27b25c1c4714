#include "engine/ui/draw/Atlas.h"

#include <algorithm>

#include <stb_rect_pack.h>

#include "engine/core/Time.h"
#include "engine/image/ImageFiles.h"
#include "engine/ui/draw/SpriteArt.h"

namespace engine::ui {
namespace {

// Sizes come in steps, so that a picture that grows smoothly is not rasterised again in every frame.
constexpr float kStepsPerDoubling = 4;
constexpr float kLongestSideOfTheAtlas = 0.6f;
constexpr float kLargestShareOfTheAtlas = 0.12f;

}  // namespace

/// Places regions along a skyline, each as low as it goes, which leaves fewer gaps than rows of similar height.
struct Atlas::Packing {
    explicit Packing(Vec2i size) : nodes(static_cast<std::size_t>(size.x)) {
        stbrp_init_target(&context, size.x, size.y, nodes.data(), size.x);
    }

    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

Atlas::Atlas(Vec2i size, Vec2i roomForPictures) : _roomForPictures(roomForPictures) {
    Reset(size);
}

Atlas::~Atlas() = default;

void Atlas::Reset(Vec2i size) {
    // It changes size while a frame is drawn. The old storage goes first and the new one is made at once, so that
    // neither the two nor the pictures of a whole screen waiting for it add up.
    const bool isResized = _texture && _texture->Size() != size;
    if (isResized) {
        _texture.reset();
        render::GlObject::DeleteReleased();
    }
    if (!_texture) _texture = std::make_unique<render::Texture>(size, render::PixelFormat::Rgba);
    if (isResized) _texture->Bind(0);
    _packing = std::make_unique<Packing>(size);
    _glyphs.clear();
    _pictures.clear();
    _isFull = false;
}

int Atlas::PixelsInUse() const {
    return _frame == Time::FrameCount() ? _pixelsInUse : 0;
}

Bounds2 Atlas::Glyph(text::GlyphId glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace(glyph);
    if (isNew) entry->second = Add(text::Font::Instance().Field(glyph).ToBitmap());
    return Use(entry->second);
}

Bounds2 Atlas::Picture(const SpriteArt& art, float pixelsPerUnit) {
    const float longestSide = std::max(art.size.x, art.size.y);
    const Vec2 room = glm::max(_texture->Size(), _roomForPictures);
    const float largest = std::min(kLongestSideOfTheAtlas * room.x / longestSide,
                                   std::sqrt(kLargestShareOfTheAtlas * room.x * room.y / (art.size.x * art.size.y)));
    const float wanted = std::clamp(pixelsPerUnit, 1 / longestSide, largest);
    int step = static_cast<int>(std::ceil(std::log2(wanted) * kStepsPerDoubling - 0.01f));
    if (art.mostPixels > 0) {
        const float mostSteps = std::log2(art.mostPixels / longestSide) * kStepsPerDoubling;
        step = std::min(step, static_cast<int>(std::floor(mostSteps + 0.01f)));
    }

    const auto key = std::pair(&art, step);
    if (const auto found = _pictures.find(key); found != _pictures.end()) return Use(found->second);
    // The frame is painted again in a larger atlas, so there is no use in rasterising what cannot be kept.
    if (_isFull) return {};

    const Vec2 size = art.size * std::exp2(static_cast<float>(step) / kStepsPerDoubling);
    const Vec2i wholeSize = glm::max(Vec2i(glm::round(size)), 1);
    Bitmap bitmap = RasterizeSvg(art.document, wholeSize);
    bitmap.Premultiply();
    Region region = Add(bitmap);

    // The picture keeps its proportions, so it may stop short of the bitmap's right or bottom edge.
    const Vec2 scales = Vec2(wholeSize) / art.size;
    const Vec2 covered = art.size * std::min(scales.x, scales.y) / Vec2(_texture->Size());
    region.bounds.max.x = region.bounds.min.x + covered.x;
    region.bounds.min.y = region.bounds.max.y + covered.y;
    return Use(_pictures[key] = region);
}

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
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
    return {.bounds = {{topLeft.x, topLeft.y + size.y}, {topLeft.x + size.x, topLeft.y}},
            .pixels = padded.Size().x * padded.Size().y};
}

Bounds2 Atlas::Use(Region& region) {
    if (const std::int64_t frame = Time::FrameCount(); frame != _frame) {
        _frame = frame;
        _pixelsInUse = 0;
    }
    if (region.lastFrame != _frame) {
        region.lastFrame = _frame;
        _pixelsInUse += region.pixels;
    }
    return region.bounds;
}

std::optional<Vec2i> Atlas::Reserve(Vec2i size) {
    stbrp_rect rect{.w = size.x, .h = size.y};
    if (stbrp_pack_rects(&_packing->context, &rect, 1) != 1) return std::nullopt;
    return Vec2i(rect.x, rect.y);
}

}  // namespace engine::ui
