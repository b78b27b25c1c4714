/*
 * Opens an offscreen surface, tells `Screen` its size, and gives each drawn frame back as a bitmap
 * read from the renderer.
 */
#include "app/host/Studio.h"

#include "engine/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

namespace app {

using namespace engine;

Studio::Studio(Vec2i size) : _surface(platform::desktop::GlSurface::Offscreen(size)) {
    Screen::SetSize(size);
}

Studio::~Studio() {
    FrameLoop::Shutdown();
}

Bitmap Studio::Picture() const {
    render::Renderer::DrawFrame(_surface.SizeInPixels());
    return render::Renderer::ReadFrame();
}

}  // namespace app
