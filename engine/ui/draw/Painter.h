#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/gpu/StreamBuffer.h"
#include "engine/ui/draw/Atlas.h"

namespace engine::ui {

/// An area of a graphic, and the region of a texture that it shows.
struct Patch {
    Bounds2 area;
    Bounds2 region;

    Vec2 RegionAt(Vec2 point) const { return region.min + region.Size() * (point - area.min) / area.Size(); }
    Patch CutTo(const Bounds2& limit) const;
};

struct Brush {
    /// Runs from the brush's own colour at the height `top` to `bottomColor` at `bottom`.
    struct Gradient {
        Color bottomColor;
        float bottom;
        float top;
    };

    Color color = kWhite;
    std::optional<Gradient> gradient;
    bool isPlain = false;                ///< colour alone, in the same draw as the pictures around it
    render::Texture* texture = nullptr;  ///< null for the atlas
    Vec2 ramp{1, 0};                     ///< a factor and a summand for what the texture gives
};

/// Collects the shapes of graphics and draws them in order. Only a change of clip or texture starts a new draw.
class Painter {
public:
    /// What a pass paints into.
    struct Target {
        Mat4 viewProjection{1};
        Vec2i size;
        bool isWorld = false;
    };

    struct Corner {
        Vec2 point;
        Vec2 uv;
        Color color;
    };

    explicit Painter(Atlas& atlas);

    void Begin(const Target& target);
    /// Sets the space, tint and clip of the following shapes. `clip` is in `CanvasSpace`.
    void BeginGraphic(const Mat4& localToWorld, Color tint, const std::optional<Bounds2>& clip);
    void Draw();

    /// The region of a picture that is to be painted at `scale` times its own size.
    Bounds2 Picture(const SpriteArt& art, float scale);

    /// Widens `area` by what the window has beside the portrait view, and lets the graphic paint there.
    Bounds2 SpanWindow(const Bounds2& area);

    /// Replaces the clip of a graphic on the screen with an area of its own.
    void ClipTo(const Bounds2& area);

    void Triangle(const std::array<Corner, 3>& corners, render::Texture& texture);
    void Quad(const Patch& patch, const Brush& brush) { TurnedQuad(patch, 0, brush); }
    /// Turned anticlockwise about its centre.
    void TurnedQuad(const Patch& patch, float degrees, const Brush& brush);
    /// The share of a patch that a clock hand sweeps, starting at the top.
    void Sector(const Patch& patch, float share, const Brush& brush);
    /// `thickening` is in ems.
    void Glyph(text::GlyphId glyph, Vec2 pen, float size, float thickening, Color color);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec2 ramp;
        std::array<std::uint8_t, 4> color;
    };

    struct Batch {
        render::Texture* texture;
        std::optional<render::PixelRect> scissor;
        std::size_t firstIndex;
        std::size_t indexCount = 0;
    };

    void AddVertex(Vec2 point, Vec2 uv, const Brush& brush);
    /// Joins the last `count` vertices into triangles around the first of them.
    void AddFan(std::size_t count, const Brush& brush);
    float MeasurePixelsPerUnit() const;

    Atlas& _atlas;
    render::StreamBuffer _buffer;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;

    Target _target;
    Mat4 _localToWorld{1};
    Color _tint;
    std::optional<render::PixelRect> _scissor;
    float _pixelsPerUnit = 1;
};

}  // namespace engine::ui
