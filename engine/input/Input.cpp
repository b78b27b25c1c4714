/*
 * Collects input in one batch while the frame reads another, so that answers do not change halfway
 * through a frame. The `Queue` functions fill `queued`; `BeginFrame` makes it `current` and
 * replays its events to bring the pointer position and the held state up to date. Questions about
 * what happened search the current events, and questions about what is held read the replayed
 * state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/PerRun.h"

namespace engine::Input {
namespace {

struct Batch {
    std::vector<PointerEvent> pointerEvents;
    std::vector<KeyEvent> keyEvents;
    std::string text;
    float wheel = 0;

    void Clear() {
        pointerEvents.clear();
        keyEvents.clear();
        text.clear();
        wheel = 0;
    }
};

struct Devices {
    Batch queued;
    Batch current;
    Vec2 pointerPosition;
    bool isPointerHeld = false;
    bool isKeyboardAttached = true;
    // The transparent comparison lets `IsKeyHeld` look up a `string_view` without building a
    // string.
    std::set<std::string, std::less<>> heldKeys;
};

PerRun<Devices> devices;

bool Happened(PointerEvent::Kind kind) {
    return std::ranges::any_of(PointerEvents(), [kind](const PointerEvent& event) { return event.kind == kind; });
}

bool Happened(std::string_view key, bool isDown) {
    return std::ranges::any_of(KeyEvents(),
                               [=](const KeyEvent& event) { return event.isDown == isDown && event.key == key; });
}

}  // namespace

Vec2 PointerPosition() {
    return devices->pointerPosition;
}

bool IsPointerHeld() {
    return devices->isPointerHeld;
}

bool WasPointerPressed() {
    return Happened(PointerEvent::Kind::Press);
}

bool WasPointerReleased() {
    return Happened(PointerEvent::Kind::Release);
}

// The span looks into the current batch, so it must not be kept past the next `BeginFrame`.
std::span<const PointerEvent> PointerEvents() {
    return devices->current.pointerEvents;
}

float Wheel() {
    return devices->current.wheel;
}

bool IsKeyHeld(std::string_view key) {
    return devices->heldKeys.contains(key);
}

bool WasKeyPressed(std::string_view key) {
    return Happened(key, true);
}

bool WasKeyReleased(std::string_view key) {
    return Happened(key, false);
}

std::span<const KeyEvent> KeyEvents() {
    return devices->current.keyEvents;
}

std::string_view TypedText() {
    return devices->current.text;
}

void SetKeyboardAttached(bool isAttached) {
    // This is checked at queueing, so keys and text already queued still take effect.
    devices->isKeyboardAttached = isAttached;
}

void Queue(PointerEvent event) {
    devices->queued.pointerEvents.push_back(event);
}

void Queue(KeyEvent event) {
    if (devices->isKeyboardAttached) devices->queued.keyEvents.push_back(std::move(event));
}

void QueueWheel(float notches) {
    devices->queued.wheel += notches;
}

void QueueText(std::string_view text) {
    if (devices->isKeyboardAttached) devices->queued.text += text;
}

void BeginFrame() {
    Devices& state = *devices;
    std::swap(state.current, state.queued);
    // After the swap this holds the previous frame's input, which would come round again if it
    // were not cleared. Clearing comes second because the new input was here before.
    state.queued.Clear();
    for (const PointerEvent& event : state.current.pointerEvents) {
        state.pointerPosition = event.position;
        // A move leaves the held state alone. After Press, Move, Release in one frame the pointer
        // ends up not held, yet both `WasPointerPressed` and `WasPointerReleased` are true.
        if (event.kind != PointerEvent::Kind::Move) state.isPointerHeld = event.kind == PointerEvent::Kind::Press;
    }
    for (const KeyEvent& event : state.current.keyEvents) {
        if (event.isDown) {
            state.heldKeys.insert(event.key);
        } else {
            state.heldKeys.erase(event.key);
        }
    }
}

}  // namespace engine::Input
