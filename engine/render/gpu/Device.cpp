/*
 * Turns draw states and rectangles counted from the top left into OpenGL calls, and counts the
 * draws. `SetTarget` stores the target that later clears and draws read for their row order and
 * alpha mask, so it must come before them. Each draw or clear sets blending, depth, culling and
 * scissor afresh, so none of them depends on what the one before left behind.
 */
#include "engine/render/gpu/Device.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/PerRun.h"

namespace engine::render::Device {
namespace {

PerRun<Target> currentTarget;
PerRun<FrameStats> stats;

// Gives the first row in memory that a rectangle covers. With the bottom row first and a height of
// 600, a rectangle at y 100 that is 50 high starts at 600 - 100 - 50 = 450.
int FirstRow(PixelRect rect) {
    return currentTarget->isTopRowFirst ? rect.origin.y : currentTarget->size.y - rect.origin.y - rect.size.y;
}

void SetEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

void ApplyBlend(Blend blend) {
    SetEnabled(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
        case Blend::Opaque: break;
        case Blend::Alpha:
            // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5
            // * 0.5 = 0.75. The colour factors would give only 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // Adds to the colour but leaves the alpha that is already there.
        case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    }
}

void Apply(const DrawState& state) {
    ApplyBlend(state.blend);
    glColorMask(true, true, true, !currentTarget->alphaMarksBlending || state.blend != Blend::Opaque);
    SetEnabled(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    // Equal depth passes too, so a surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == Depth::TestAndWrite);
    SetEnabled(GL_CULL_FACE, state.cullBackFaces);
    SetEnabled(GL_SCISSOR_TEST, state.scissor.has_value());
    if (const auto& rect = state.scissor) {
        // OpenGL rejects a negative size with an error and would keep the old scissor. A size of 0
        // lets nothing through.
        glScissor(rect->origin.x, FirstRow(*rect), std::max(rect->size.x, 0), std::max(rect->size.y, 0));
    }
}

void Count(std::size_t triangles) {
    ++stats->drawCalls;
    stats->triangles += static_cast<int>(triangles);
}

/// OpenGL takes an offset into a buffer in place of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

void SetTarget(const Target& target) {
    *currentTarget = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // `FirstRow` reads the current target, so that has to be stored before this line.
    glViewport(target.viewport.origin.x, FirstRow(target.viewport), target.viewport.size.x, target.viewport.size.y);
    // Front faces run clockwise on screen. A picture stored top row first is mirrored for OpenGL,
    // which then sees them run counter-clockwise.
    glFrontFace(target.isTopRowFirst ? GL_CCW : GL_CW);
    // A scissor left by an earlier draw would also cut the blit in `Copy`.
    glDisable(GL_SCISSOR_TEST);
}

const Target& CurrentTarget() {
    return *currentTarget;
}

void Clear(std::optional<Color> color) {
    // `glClear` obeys the depth mask and the scissor but not the viewport, so depth writes are
    // turned on and a smaller viewport becomes a scissor.
    DrawState state{.depth = Depth::TestAndWrite};
    if (currentTarget->viewport.size != currentTarget->size) state.scissor = currentTarget->viewport;
    Apply(state);
    // `Apply` may have masked alpha out, but the clear has to reset it.
    glColorMask(true, true, true, true);
    if (color) glClearColor(color->r, color->g, color->b, currentTarget->alphaMarksBlending ? 0 : color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

bool Copy(const Target& from, const Target& to) {
    SetTarget(to);
    // `SetTarget` has bound both the reading and the drawing side; this changes only the reading
    // one. Afterwards `to` stays the current target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    const Vec2i start(to.viewport.origin.x, FirstRow(to.viewport));
    const Vec2i end = start + to.viewport.size;
    glGetError();  // forgets any earlier error
    glBlitFramebuffer(start.x, start.y, end.x, end.y, start.x, start.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return glGetError() == GL_NO_ERROR;
}

Bitmap ReadPixels(const Target& target) {
    Bitmap picture(target.size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    if (!target.isTopRowFirst) picture.FlipVertically();
    return picture;
}

void DescribeAttributes(std::span<const VertexAttribute> layout, std::size_t stride, std::size_t start,
                        int firstLocation, int divisor) {
    auto location = static_cast<GLuint>(firstLocation);
    for (const VertexAttribute& attribute : layout) {
        const bool isByte = attribute.type == VertexAttribute::Type::UnitByte;
        glEnableVertexAttribArray(location);
        // `isByte` also asks for normalizing, which turns 255 into 1.0.
        glVertexAttribPointer(location, attribute.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(stride), BufferOffset(start + attribute.offset));
        glVertexAttribDivisor(location++, static_cast<GLuint>(divisor));
    }
}

void DrawIndexed(const DrawState& state, std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    if (indexCount == 0) return;
    Apply(state);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instances));
    // For example, 36 indices in 10 instances count as 120 triangles.
    Count(indexCount / 3 * instances);
}

void DrawCoveringTriangle(const DrawState& state) {
    Apply(state);
    // Unbinds any vertex array, so that its enabled attributes and buffers play no part in this
    // draw.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

FrameStats& Stats() {
    return *stats;
}

}  // namespace engine::render::Device
