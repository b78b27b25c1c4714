#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Color.h"
#include "engine/image/Bitmap.h"
#include "engine/render/gpu/DrawState.h"

namespace engine::render {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// One input of a vertex shader. The inputs of a layout take consecutive locations.
struct VertexAttribute {
    enum class Type {
        Float,
        UnitByte,  ///< 0 .. 255 read as 0 .. 1
    };

    int components;
    Type type;
    std::size_t offset;
};

/// The state of the current context that all drawing shares. Only code that runs inside a frame may call it.
namespace Device {

/// What draws go into. Off-screen pictures are stored top row first, the window's bottom row first.
struct Target {
    std::uint32_t framebuffer = 0;
    Vec2i size;
    bool isTopRowFirst = false;
    PixelRect viewport;

    /// Clears alpha to 0 and keeps opaque draws from writing it, so that it tells how much of a pixel was blended in.
    bool alphaMarksBlending = false;
};

void SetTarget(const Target& target);
const Target& CurrentTarget();

/// Clears the viewport's depth, and its colour if one is given.
void Clear(std::optional<Color> color);

/// Fills the viewport of `to` from the same place in `from`, averaging its samples. Both must have one size and row
/// order. Gives false where their pixel formats do not allow it.
bool Copy(const Target& from, const Target& to);

Bitmap ReadPixels(const Target& target);

/// Points the bound vertex array at the bound buffer; a `divisor` of 1 steps once for each instance.
void DescribeAttributes(std::span<const VertexAttribute> layout, std::size_t stride, std::size_t start = 0,
                        int firstLocation = 0, int divisor = 0);

/// Draws triangles from the bound vertex array, whose indices are 32 bits wide.
void DrawIndexed(const DrawState& state, std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

/// Draws three vertices that have no attributes; the shader spreads them over the viewport by `gl_VertexID`.
void DrawCoveringTriangle(const DrawState& state);

/// The draws since the frame began.
FrameStats& Stats();

}  // namespace Device
}  // namespace engine::render
