/*
 * Opens an SDL window, shown or offscreen, with an OpenGL ES 3 context to draw on. The factories
 * pick the video driver; the constructor starts SDL's video with it, and Open() then makes the
 * window and its context. Each step needs the one before, and the members are destroyed in the
 * opposite order: context, window, video.
 */
#include "platform/desktop/GlSurface.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <SDL_opengles2.h>
#include <fmt/format.h>

#include "platform/desktop/QuietTerminal.h"
#include "platform/desktop/StartupError.h"

namespace platform::desktop {
namespace {

constexpr Vec2i kUsualSize{540, 960};
constexpr Vec2i kAspect{9, 16};
/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;
constexpr int kEs3ShaderLevel = 30;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string DriversForTheDisplay() {
    // The constructor overrides SDL's own reading of this variable, so the player's choice is
    // passed on here.
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return chosen;
    if (IsSet("DISPLAY")) return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (IsSet("WAYLAND_DISPLAY")) return "wayland";
    throw StartupError("There is no display to open a window on.");
}

Vec2i FitToScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kUsualSize;
    // Whole steps of 9 by 16 keep the shape exact. A usable area of 1920x1080 shrinks to about
    // 1728x972, which holds 192 steps across and 60 down; the smaller count gives 540x960.
    const Vec2i steps = Vec2i(Vec2(screen.w, screen.h) * kShareOfScreen) / kAspect;
    return kAspect * std::max(std::min(steps.x, steps.y), 1);
}

std::string GlText(GLenum name) {
    const auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

GlSurface::GlSurface(const std::string& videoDrivers)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads the driver hint when video starts, so it has to be set before SDL_InitSubSystem().
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDrivers.c_str(), SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM to the program's own handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through GLX, a missing driver is an X error that ends the process before it can say so.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartupError(fmt::format("There is no display to open a window on: {}.", SDL_GetError()));
    }
    // A shared_ptr runs its deleter even for a null pointer, which a unique_ptr does not, so it
    // can stand for video that has to be shut down.
    _video = std::shared_ptr<void>(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
}

GlSurface GlSurface::Offscreen(Vec2i size) {
    GlSurface surface("offscreen");
    surface.Open("", size, 0, 0);
    return surface;
}

GlSurface GlSurface::OnScreen(const std::string& title, std::optional<Vec2i> size, int depthBits) {
    const QuietTerminal quiet;
    GlSurface surface(DriversForTheDisplay());
    surface.Open(title, size ? *size : FitToScreen(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, depthBits);
    // Acts on the current context, so it has to follow Open().
    SDL_GL_SetSwapInterval(1);
    return surface;
}

void GlSurface::Open(const std::string& title, Vec2i size, std::uint32_t flags, int depthBits) {
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | flags));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // A failed window leaves the context null too, so one test covers both.
    if (!_context) throw StartupError(fmt::format("OpenGL ES 3 is not available: {}.", SDL_GetError()));
}

Vec2i GlSurface::SizeInPixels() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // Never below 1x1, so callers can divide by the size.
    return glm::max(size, Vec2i(1));
}

GpuInfo GlSurface::Gpu() const {
    return {.name = GlText(GL_RENDERER),
            .vendor = GlText(GL_VENDOR),
            .version = GlText(GL_VERSION),
            .shaderLevel = kEs3ShaderLevel,
            .supportsInstancing = true};
}

void GlSurface::Present() const {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace platform::desktop
