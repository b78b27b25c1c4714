#include "engine/render/Renderer.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/render/gpu/GlObject.h"

namespace engine::render::Renderer {
namespace {

struct AddedPass {
    PassEvent event;
    int order;
    std::function<void(const View&)> draw;
};

PerRun<std::vector<AddedPass>> passes;

void RunPasses(PassEvent event, const View& view) {
    for (const AddedPass& pass : *passes) {
        if (pass.event == event) Guarded("render pass", [&] { pass.draw(view); });
    }
}

}  // namespace

void AddPass(PassEvent event, std::function<void(const View&)> pass, int order) {
    passes->insert(std::ranges::upper_bound(*passes, order, {}, &AddedPass::order), {event, order, std::move(pass)});
}

void DrawFrame(Vec2i windowSize) {
    GlObject::DeleteReleased();
    Device::Stats() = {};
    Device::SetTarget({.size = windowSize, .viewport = {{0, 0}, windowSize}});
    Device::Clear(kBlack);
    const Vec2 size = windowSize;
    RunPasses(PassEvent::Overlay, {.size = windowSize, .viewProjection = glm::ortho(0.0f, size.x, size.y, 0.0f)});
}

std::vector<std::uint8_t> ReadFrame() {
    const Vec2i size = Device::CurrentTarget().size;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{size.x} * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rowBytes * size.y));
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int row = 0; row < size.y / 2; ++row) {
        const auto top = pixels.begin() + row * rowBytes;
        std::swap_ranges(top, top + rowBytes, pixels.end() - (row + 1) * rowBytes);
    }
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return pixels;
}

FrameStats Stats() {
    return Device::Stats();
}

std::string GpuName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace engine::render::Renderer
