#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine::ui {

/// Raises `onClick` for a tap. While it is held, everything at and below its object is drawn a little darker.
class Button final : public Control {
public:
    Event<> onClick;
    /// Off for a backdrop, which must not flicker.
    bool darkensWhenPressed = true;

    bool IsPressed() const { return _isPressed; }

    bool TakesTaps() const override { return true; }
    void OnPress(const PointerEvent& /*event*/) override { _isPressed = true; }
    void OnRelease(const PointerEvent& /*event*/) override { _isPressed = false; }
    void OnTap() override { onClick.Raise(); }

private:
    bool _isPressed = false;
};

}  // namespace engine::ui
