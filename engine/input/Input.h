#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

/// The finger and the keyboard. The host queues what happens; it takes effect at the start of the next frame and
/// stays the same throughout that frame. Keys go by the names on them: "A", "1", "Space", "Return", "Left Shift".
namespace engine::Input {

struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind;
    Vec2 position;
};

struct KeyEvent {
    std::string key;
    bool isDown;
};

/// The last known screen point, also while the pointer is up.
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
/// This frame's events in order, for those who must not miss a tap shorter than a frame.
std::span<const PointerEvent> PointerEvents();

/// Notches turned this frame; positive is away from the user.
float Wheel();

bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);
bool WasKeyReleased(std::string_view key);
std::span<const KeyEvent> KeyEvents();
/// The UTF-8 text typed this frame.
std::string_view TypedText();

/// Keys and text are dropped while there is no keyboard. A run begins with one.
void SetKeyboardAttached(bool isAttached);

void Queue(PointerEvent event);
void Queue(KeyEvent event);
void QueueWheel(float notches);
void QueueText(std::string_view text);

/// For the frame loop: makes the queued input current.
void BeginFrame();

}  // namespace engine::Input
