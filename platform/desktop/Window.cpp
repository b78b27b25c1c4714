/*
 * Turns SDL events into engine input and keeps the closed and minimised states for the host to ask
 * about. PollEvents drains the queue through Handle, which passes wheel, text and keys straight
 * on. Mouse events go through MovePointer and SetPointerDown, which remember the last position and
 * button state so that only changes are queued.
 */
#include "platform/desktop/Window.h"

#include <utility>

#include <SDL.h>

#include "engine/input/Input.h"

namespace platform::desktop {
namespace {

constexpr Vec2i kSmallestSize{180, 320};
constexpr float kUsualDpi = 96;

using Kind = Input::PointerEvent::Kind;

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2i> size, int depthBits)
    : _surface(GlSurface::OnScreen(title, std::move(size), depthBits)) {
    SDL_SetWindowMinimumSize(_surface.Handle(), kSmallestSize.x, kSmallestSize.y);
}

float Window::Dpi() const {
    float dpi = 0;
    const bool isKnown = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_surface.Handle()), &dpi, nullptr, nullptr) == 0;
    return isKnown ? dpi : kUsualDpi;
}

void Window::SetIcon(Bitmap icon) {
    const int rowBytes = icon.Width() * static_cast<int>(sizeof(Pixel));
    // The surface borrows the pixels of the icon, so it must be freed before that parameter goes
    // away; SDL makes its own copy for the window.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), 32,
                                                              rowBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_surface.Handle(), picture);
    SDL_FreeSurface(picture);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvent(std::chrono::milliseconds limit) const {
    // With a null pointer SDL leaves the event in its queue, where the next PollEvents finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
}

// SDL reports the first finger on a touch screen as the left mouse button.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _wasClosed = true; break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
        case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: Input::QueueWheel(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The position is brought up to date first, because the press or release that follows
            // is queued at the remembered pointer.
            MovePointer(event.button.x, event.button.y);
            SetPointerDown(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key counts as one press; repeated characters still arrive as text events.
            if (event.key.repeat) break;
            Input::Queue(Input::KeyEvent{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
            break;
        default: break;
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _isMinimised = true;
            SetPointerDown(false);  // the real release may never reach a window that is not there
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetPointerDown(false); break;  // SDL gives up its capture of the mouse
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _isMinimised = false; break;
        default: break;
    }
}

void Window::MovePointer(int x, int y) {
    // Events count in the desktop's points, which on a dense screen are larger than pixels.
    Vec2i sizeInPoints;
    SDL_GetWindowSize(_surface.Handle(), &sizeInPoints.x, &sizeInPoints.y);
    // In a window 400 points wide that has 800 pixels, x = 100 becomes 200.
    const Vec2 pixel = Vec2(x, y) * Vec2(_surface.SizeInPixels()) / Vec2(sizeInPoints);
    if (std::exchange(_pointer, pixel) != pixel) Input::Queue(Input::PointerEvent{Kind::Move, pixel});
}

void Window::SetPointerDown(bool isDown) {
    // Presses and releases strictly alternate: after a loss of focus has released the pointer, the
    // real release finds it already up and queues nothing.
    if (std::exchange(_isPointerDown, isDown) == isDown) return;
    Input::Queue(Input::PointerEvent{isDown ? Kind::Press : Kind::Release, _pointer});
}

}  // namespace platform::desktop
