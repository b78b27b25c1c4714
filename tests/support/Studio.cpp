#include "tests/support/Studio.h"

#include <cstdlib>

#include "engine/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/image/ImageFiles.h"
#include "engine/render/Renderer.h"

namespace testing {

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

void KeepShot(const Bitmap& picture, const std::string& name) {
    if (const char* folder = std::getenv("QUARROW_SHOTS"))
        SavePng(picture, std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace testing
