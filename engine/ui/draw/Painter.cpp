/*
 * Turns shapes given in a graphic's own plane into world-space vertices, and draws them in the
 * order they came. `Begin` empties the lists for a target, `BeginGraphic` sets the transform,
 * tint, scissor and scale that the next shapes share, and `Draw` uploads everything at once. Each
 * shape adds its vertices and then has `AddFan` join them, which extends the last batch or opens a
 * new one. `SpanWindow` and `ClipTo` affect only shapes added after them.
 */
#include "engine/ui/draw/Painter.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Screen.h"
#include "engine/render/gpu/Shader.h"
#include "engine/ui/CanvasSpace.h"

namespace engine::ui {
namespace {

using Attribute = render::VertexAttribute;

/// Makes the shader take the colour alone, whatever the texture gives.
constexpr Vec2 kPlainRamp{0, 1};

/// A picture is rasterised anew only once its object is scaled beyond this, so that a pop-in does not cause it.
constexpr float kLargestPassingScale = 1.4f;
constexpr float kSoftEdgePixels = 1;
// The texture value at which a glyph without thickening is half covered.
constexpr float kContour = 128.0f / 255;

/// The pixels of the portrait view that lie inside `clip`.
render::PixelRect Scissor(const std::optional<Bounds2>& clip) {
    Bounds2 pixels = Screen::View();
    if (clip) {
        // Heights grow upwards on the canvas but downwards in pixels, so the top left corner gives
        // the smallest pixel.
        pixels.min = glm::clamp(CanvasSpace::ToScreen({clip->min.x, clip->max.y}), pixels.min, pixels.max);
        // Clamped to the new minimum, so a clip outside the view ends up empty and not negative in
        // size.
        pixels.max = glm::clamp(CanvasSpace::ToScreen({clip->max.x, clip->min.y}), pixels.min, pixels.max);
    }
    const Vec2i origin = glm::round(pixels.min);
    // Rounds the edges, not the size, so that clips with a common edge meet: 10.4 to 20.6 gives
    // origin 10 and size 11.
    return {origin, Vec2i(glm::round(pixels.max)) - origin};
}

// Matches the premultiplied blending in `Draw`: white at alpha 0.5 becomes 128 in all four bytes.
std::array<std::uint8_t, 4> Premultiplied(Color color) {
    const auto toByte = [](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far cheaper than a call for each vertex
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a), toByte(color.a)};
}

}  // namespace

Patch Patch::CutTo(const Bounds2& limit) const {
    const Bounds2 cut{glm::max(area.min, limit.min), glm::min(area.max, limit.max)};
    // Leaves before `RegionAt` could divide by an area without extent.
    if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return {};
    return {cut, {RegionAt(cut.min), RegionAt(cut.max)}};
}

// The second attribute takes four floats from `uv` on, and so covers `ramp` too, which must stay
// right behind it in `Vertex`.
Painter::Painter(Atlas& atlas)
    : _atlas(atlas),
      _buffer(sizeof(Vertex), {{3, Attribute::Type::Float, offsetof(Vertex, position)},
                               {4, Attribute::Type::Float, offsetof(Vertex, uv)},
                               {4, Attribute::Type::UnitByte, offsetof(Vertex, color)}}) {}

void Painter::Begin(const Target& target) {
    _target = target;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void Painter::BeginGraphic(const Mat4& localToWorld, Color tint, const std::optional<Bounds2>& clip) {
    _localToWorld = localToWorld;
    _tint = tint;
    _scissor = _target.isWorld ? std::nullopt : std::optional(Scissor(clip));
    _pixelsPerUnit = MeasurePixelsPerUnit();
}

// Takes the slope of the projected position at the graphic's origin, perspective included, and
// averages both axes. The half is there because clip space is two units across. An origin behind
// the camera gives 0, which makes `Glyph` draw nothing.
float Painter::MeasurePixelsPerUnit() const {
    const Vec4 origin = _target.viewProjection * _localToWorld[3];
    if (origin.w <= 0) return 0;
    const auto pixelsAlong = [&](int axis) {
        const Vec4 step = _target.viewProjection * _localToWorld[axis];
        const Vec2 slope = (Vec2(step) - Vec2(origin) * (step.w / origin.w)) / origin.w;
        return glm::length(slope * Vec2(_target.size) * 0.5f);
    };
    return (pixelsAlong(0) + pixelsAlong(1)) / 2;
}

void Painter::Draw() {
    if (_batches.empty()) return;
    _buffer.Upload(_vertices, _indices);

    const render::Depth depth = _target.isWorld ? render::Depth::Test : render::Depth::Ignore;
    for (const Batch& batch : _batches) {
        render::Shader& shader = render::Shader::Find("Ui");
        if (!shader.Use()) continue;
        shader.Set("_ViewProjection", _target.viewProjection);
        shader.Set("_Picture", *batch.texture);
        _buffer.Draw({render::Blend::Premultiplied, depth, batch.scissor}, batch.firstIndex, batch.indexCount);
    }
}

Bounds2 Painter::Picture(const SpriteArt& art, float scale) {
    // Rounds the density up to a power of two, so that a moving camera asks for few different
    // sizes: 3 pixels per unit becomes 4.
    if (_target.isWorld) return _atlas.Picture(art, std::exp2(std::ceil(std::log2(scale * _pixelsPerUnit))));
    const float density = CanvasSpace::PixelsPerUnit();
    // With a density of 2, an object at 2.6 pixels per unit keeps the normal size, and one at 3
    // asks for double.
    return _atlas.Picture(art, scale * density * (_pixelsPerUnit > density * kLargestPassingScale ? 2 : 1));
}

Bounds2 Painter::SpanWindow(const Bounds2& area) {
    // The strip to the right of the view serves for both sides, which presumes a centred view. In
    // a window of 1200 with the view from 200 to 1000 it is 200 pixels.
    const float side = std::ceil(static_cast<float>(Screen::Size().x) - Screen::View().max.x);
    _scissor = {{0, 0}, Screen::Size()};
    const Vec2 reach(side / CanvasSpace::PixelsPerUnit(), 0);
    return {area.min - reach, area.max + reach};
}

void Painter::ClipTo(const Bounds2& area) {
    // Only two corners are transformed, so the graphic must not be turned.
    _scissor = Scissor(Bounds2{_localToWorld * Vec4(area.min, 0, 1), _localToWorld * Vec4(area.max, 0, 1)});
}

void Painter::Triangle(const std::array<Corner, 3>& corners, render::Texture& texture) {
    for (const auto& [point, uv, color] : corners) AddVertex(point, uv, {.color = color});
    AddFan(corners.size(), {.texture = &texture});
}

void Painter::TurnedQuad(const Patch& patch, float degrees, const Brush& brush) {
    const auto& [area, region] = patch;
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;

    const Vec2 right(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    // Goes round the outline, as `AddFan` needs; a zigzag order would make the triangles overlap.
    for (const glm::bvec2& isFar : {glm::bvec2(false, false), {true, false}, {true, true}, {false, true}}) {
        Vec2 corner = glm::mix(area.min, area.max, isFar);
        // An upright corner is taken as it is, so that neighbouring slices meet without a crack.
        if (const Vec2 arm = corner - area.Center(); degrees != 0)
            corner = area.Center() + right * arm.x + Vec2(-right.y, right.x) * arm.y;
        AddVertex(corner, glm::mix(region.min, region.max, isFar), brush);
    }
    AddFan(4, brush);
}

void Painter::Sector(const Patch& patch, float share, const Brush& brush) {
    // Every odd eighth of a turn points at a corner, so steps of this size keep the outline on the
    // rectangle. A share of 0.3 adds points at 0, 0.125, 0.25 and 0.3, which makes three
    // triangles.
    constexpr float kEighth = 1.0f / 8;
    const std::size_t first = _vertices.size();
    const auto add = [&](Vec2 point) { AddVertex(point, patch.RegionAt(point), brush); };
    const auto addOnEdge = [&](float turn) {
        const Vec2 hand(std::sin(turn * 2 * std::numbers::pi), std::cos(turn * 2 * std::numbers::pi));
        // Dividing by the longer component pushes the hand out to the edge of a square: at 1/8
        // turn, (0.71, 0.71) becomes (1, 1).
        add(patch.area.Center() + patch.area.Size() * 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };

    add(patch.area.Center());
    for (int step = 0; static_cast<float>(step) * kEighth < share; ++step)
        addOnEdge(static_cast<float>(step) * kEighth);
    addOnEdge(share);
    AddFan(_vertices.size() - first, brush);
}

void Painter::Glyph(text::GlyphId glyph, Vec2 pen, float size, float thickening, Color color) {
    constexpr float kSpread = text::Font::kSpread;
    const float pixelsPerEm = size * _pixelsPerUnit;
    const text::GlyphField& field = text::Font::Instance().Field(glyph);
    // Also keeps the divisions by `pixelsPerEm` below from meeting zero.
    if (pixelsPerEm < 1 || field.distances.empty()) return;

    // Most of a field's margin is empty at this thickness, and would only cost fill.
    const Patch whole{{pen + field.bounds.min * size, pen + field.bounds.max * size}, _atlas.Glyph(glyph)};
    // The field reaches `kSpread` ems past the outline, but only the thickening and the soft edge
    // show. With a spread of 0.1, a thickening of 0.02 and 40 pixels per em, 0.055 ems go on each
    // side.
    const float unused = std::max(kSpread - thickening - kSoftEdgePixels / pixelsPerEm, 0.0f) * size;

    // Thickening lowers the value that counts as the outline. It must stay below `kSpread`, or
    // `edge` nears zero and the division below fails.
    const float edge = kContour - thickening / (2 * kSpread);
    // Coverage rises from 0 to 1 over the soft edge. The lower bound keeps the summand of the ramp
    // from going above 0; without it, small glyphs would show a faint box where the field is 0.
    const float steepness = std::max(2 * kSpread * pixelsPerEm / kSoftEdgePixels, 0.5f / edge);
    Quad(whole.CutTo({whole.area.min + unused, whole.area.max - unused}),
         {.color = color, .ramp = {steepness, 0.5f - edge * steepness}});
}

void Painter::AddVertex(Vec2 point, Vec2 uv, const Brush& brush) {
    Color color = brush.color;
    // The height is taken in the graphic's own space, before the transform, so the gradient turns
    // with the graphic. `top` and `bottom` must differ.
    if (const auto& gradient = brush.gradient)
        color = Lerp(gradient->bottomColor, color, (point.y - gradient->bottom) / (gradient->top - gradient->bottom));
    const Vec3 position = _localToWorld[3] + _localToWorld[0] * point.x + _localToWorld[1] * point.y;
    _vertices.push_back({position, uv, brush.isPlain ? kPlainRamp : brush.ramp, Premultiplied(color * _tint)});
}

void Painter::AddFan(std::size_t count, const Brush& brush) {
    render::Texture* texture = brush.texture ? brush.texture : &_atlas.Texture();
    // Only the last batch is compared, because joining an earlier one would change the painting
    // order.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().scissor != _scissor)
        _batches.push_back({texture, _scissor, _indices.size()});

    const auto hub = static_cast<std::uint32_t>(_vertices.size() - count);
    // Four vertices from 8 on give (8, 9, 10) and (8, 10, 11); fewer than three give nothing.
    for (std::uint32_t spoke = hub + 1; spoke + 1 < _vertices.size(); ++spoke)
        _indices.insert(_indices.end(), {hub, spoke, spoke + 1});
    _batches.back().indexCount = _indices.size() - _batches.back().firstIndex;
}

}  // namespace engine::ui
