#pragma once

#include "engine/input/Input.h"
#include "engine/ui/CanvasSpace.h"
#include "tests/support/Frames.h"

/// A finger on the bare engine's canvases. Points are in canvas units, and each step takes a frame.
namespace testing::Pointer {

inline void Send(engine::Input::PointerEvent::Kind kind, engine::Vec2 point) {
    engine::Input::Queue({kind, engine::ui::CanvasSpace::ToScreen(point)});
    RunFrames(1);
}

inline void Press(engine::Vec2 point) {
    Send(engine::Input::PointerEvent::Kind::Press, point);
}

inline void Move(engine::Vec2 point) {
    Send(engine::Input::PointerEvent::Kind::Move, point);
}

inline void Release(engine::Vec2 point) {
    Send(engine::Input::PointerEvent::Kind::Release, point);
}

inline void Tap(engine::Vec2 point) {
    Press(point);
    Release(point);
}

}  // namespace testing::Pointer
