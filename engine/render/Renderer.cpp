/*
 * Draws each live camera, those with a target texture first so that window cameras can sample them
 * in the same frame, then runs the overlay passes. For each camera it builds a view, collects the
 * drawables of its layers into one shared list, and draws that list with the added passes in
 * between. A window camera that has collected nothing draws straight to the window; otherwise the
 * picture is made off screen, then averaged or filtered into place. Since the list is shared, each
 * camera must be collected and drawn before the next begins.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Quality.h"

namespace engine::render::Renderer {
namespace {

struct AddedPass {
    Owner owner;
    PassEvent event;
    int order;
    std::function<void(const View&)> draw;
};

struct State {
    std::vector<AddedPass> passes;
    DrawList list;
    Device::Target window;
    std::optional<bool> isSoftware;

    /// Made only for a window whose pixel format cannot take averaged samples directly.
    std::optional<RenderTexture> stopover;
};

PerRun<State> state;

// Looks for the names of Mesa's CPU rasterizers in the driver's renderer string.
bool IsSoftwareRenderer() {
    const std::string name = GpuName();
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
}

void RunPasses(PassEvent event, const View& view) {
    for (const AddedPass& pass : state->passes) {
        // A pass whose owner has gone stays listed until the next `AddPass`, so it has to be
        // skipped here.
        if (pass.event == event && pass.owner.IsAlive()) Guarded("a render pass", [&] { pass.draw(view); });
    }
}

/// The same size, row order and viewport in another framebuffer.
Device::Target Redirected(Device::Target target, const Device::Target& to) {
    target.framebuffer = to.framebuffer;
    return target;
}

View ViewOf(const Camera& camera, const Device::Target& target) {
    // OpenGL writes clip y -1 to the first row in memory. Where that row must be the top one, y is
    // mirrored, so that a point at 1 lands at -1. Mirroring also turns the winding around, which
    // `Device::SetTarget` makes up for.
    const Mat4 rowOrder = glm::scale(Mat4(1), {1, target.isTopRowFirst ? -1 : 1, 1});
    return {target.viewport.size,       rowOrder * camera.ViewProjection(),
            camera.Object().Position(), camera.Object().Rotation(),
            camera.cullingMask,         camera.backgroundColor};
}

void Collect(const View& view) {
    state->list.Begin(view);
    for (const Drawable* drawable : Drawable::Live()) {
        if (Layers::Contains(view.layerMask, drawable->Object().Layer())) drawable->Submit(state->list);
    }
}

void DrawCollected(const View& view) {
    Device::Clear(view.background);
    RunPasses(PassEvent::BeforeOpaques, view);
    state->list.Draw(Material::kOpaqueQueueEnd);
    RunPasses(PassEvent::AfterOpaques, view);
    state->list.Draw();
    RunPasses(PassEvent::AfterTransparents, view);
}

void AverageSamples(const Device::Target& samples, const Device::Target& destination) {
    // OpenGL ES averages samples only between matching formats. If the direct copy fails, the
    // first copy below averages into the stopover and the second, which no longer has samples,
    // converts the format.
    if (Device::Copy(samples, destination)) return;
    if (!state->stopover) state->stopover.emplace(destination.size);
    state->stopover->Resize(destination.size);
    // Keeps the destination's viewport and row order, so that both copies cover the same
    // rectangle.
    const Device::Target averaged = Redirected(destination, state->stopover->AsTarget());
    Device::Copy(samples, averaged);
    Device::Copy(averaged, destination);
}

void FilterEdges(Texture& picture, const Device::Target& destination, bool keepsAlpha) {
    Device::SetTarget(destination);
    Shader& shader = Shader::Find("SmoothEdges");
    if (!shader.Use()) return;
    shader.Set("_Picture", picture);
    // The step from one pixel to the next in texture coordinates: 800 by 600 gives (0.00125,
    // 0.00167).
    shader.Set("_PixelSize", 1.0f / Vec2(picture.Size()));
    shader.Set("_KeepsAlpha", keepsAlpha ? 1.0f : 0.0f);
    Device::DrawCoveringTriangle({});
}

void DrawInto(Camera& camera, Device::Target destination) {
    destination.viewport = camera.PixelViewport();
    const View view = ViewOf(camera, destination);
    Collect(view);

    // Asked once for the run, and only here because the name needs a current context.
    if (!state->isSoftware) state->isSoftware = IsSoftwareRenderer();
    const auto [samples, filters] = Quality::EdgeSmoothing(*state->isSoftware);
    const bool isWindow = !camera.targetTexture;

    // The window has no depth buffer: it takes the picture when its depth is no longer needed.
    if (isWindow && state->list.IsEmpty()) {
        camera.ReleaseOffScreenSurface();
        Device::SetTarget(destination);
        // Even with an empty list the background is cleared and the added passes run.
        return DrawCollected(view);
    }

    Surface& surface = camera.OffScreenSurface(destination.size, samples);
    // Takes over the destination's row order and viewport, since `Device::Copy` reads and writes
    // the same rectangle and does not flip.
    Device::Target offScreen = Redirected(destination, surface.AsTarget());
    // Only a filtered window picture can give up its alpha as a mark. A target texture needs its
    // real alpha later, so the filter is told to keep it.
    offScreen.alphaMarksBlending = filters && isWindow;
    Device::SetTarget(offScreen);
    DrawCollected(view);
    filters ? FilterEdges(surface.Picture(), destination, !isWindow) : AverageSamples(offScreen, destination);
}

}  // namespace

void AddPass(PassEvent event, std::function<void(const View&)> pass, int order) {
    AddPass(Owner::None(), event, std::move(pass), order);
}

void AddPass(Owner owner, PassEvent event, std::function<void(const View&)> pass, int order) {
    std::vector<AddedPass>& passes = state->passes;
    std::erase_if(passes, [](const AddedPass& added) { return !added.owner.IsAlive(); });
    // Inserts before the first greater order, so that equal orders keep the sequence in which they
    // were added: a new 0 among 0, 0, 5 goes to index 2. All events share this list.
    passes.insert(std::ranges::upper_bound(passes, order, {}, &AddedPass::order),
                  {owner, event, order, std::move(pass)});
}

void DrawFrame(Vec2i windowSize) {
    GlObject::DeleteReleased();
    Shader::PrepareNext();
    Device::Stats() = {};
    state->window = {.size = windowSize, .viewport = {{0, 0}, windowSize}};
    for (Camera* camera : Camera::Live()) {
        if (camera->targetTexture) DrawCamera(*camera);
    }

    const Ref<Camera> main = Camera::Main();
    // A camera clears only its own viewport. Unless the main camera fills the window, the pixels
    // that no camera covers would keep old contents.
    if (!main || main->PixelViewport() != state->window.viewport) {
        Device::SetTarget(state->window);
        Device::Clear(kBlack);
    }
    for (Camera* camera : Camera::Live()) {
        if (!camera->targetTexture) DrawInto(*camera, state->window);
    }

    const Vec2 size = windowSize;
    Device::SetTarget(state->window);
    // Bottom and top are swapped so that y grows downwards: in a window 600 high, y 0 becomes clip
    // 1 and y 600 becomes -1.
    RunPasses(PassEvent::Overlay, {.size = windowSize, .viewProjection = glm::ortho(0.0f, size.x, size.y, 0.0f)});
}

void DrawCamera(Camera& camera) {
    if (!camera.targetTexture) throw std::logic_error(camera.Describe() + " has no target texture.");
    DrawInto(camera, camera.targetTexture->AsTarget());
}

void Finish() {
    glFinish();
}

Bitmap ReadFrame() {
    Bitmap picture = Device::ReadPixels(state->window);
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

FrameStats Stats() {
    return Device::Stats();
}

std::string GpuName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The driver gives null on an error, and a string must not be made from null.
    return name ? name : "";
}

}  // namespace engine::render::Renderer
