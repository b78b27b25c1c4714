#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "platform/Device.h"

struct SDL_Window;

namespace platform::desktop {

/// Something to draw on, with an OpenGL ES 3 context that is current while it lives. There is one at a time.
/// Making one throws `StartupError` when there is no display or no such context.
class GlSurface {
public:
    /// Needs no display.
    static GlSurface Offscreen(Vec2i size);

    /// A window on the player's screen; without a size, the tallest 9:16 one that fits. The renderer draws depth into a
    /// surface of its own, so the window needs a depth buffer only for a program that draws straight into it.
    static GlSurface OnScreen(const std::string& title, std::optional<Vec2i> size, int depthBits = 0);

    Vec2i SizeInPixels() const;
    GpuInfo Gpu() const;
    void Present() const;

    SDL_Window* Handle() const { return _window.get(); }

private:
    explicit GlSurface(const std::string& videoDrivers);
    void Open(const std::string& title, Vec2i size, std::uint32_t flags, int depthBits);

    std::shared_ptr<void> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace platform::desktop
