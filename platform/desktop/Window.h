#pragma once

#include <chrono>

#include "engine/image/Bitmap.h"
#include "platform/desktop/GlSurface.h"

union SDL_Event;

namespace platform::desktop {

/// The game's window. It queues the mouse or finger, the wheel and the keys as engine input.
class Window {
public:
    /// Throws `StartupError`. The game's window has no depth buffer (see `GlSurface::OnScreen`).
    Window(const std::string& title, std::optional<Vec2i> size, int depthBits = 0);

    const GlSurface& Surface() const { return _surface; }
    float Dpi() const;
    void SetIcon(Bitmap icon);

    /// Takes in all that has happened since the last call.
    void PollEvents();
    /// Sleeps until something happens, or for `limit` at most.
    void WaitForEvent(std::chrono::milliseconds limit) const;

    bool IsMinimised() const { return _isMinimised; }
    bool WasClosed() const { return _wasClosed; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void MovePointer(int x, int y);
    void SetPointerDown(bool isDown);

    GlSurface _surface;
    Vec2 _pointer;
    bool _isPointerDown = false;
    bool _isMinimised = false;
    bool _wasClosed = false;
};

}  // namespace platform::desktop
