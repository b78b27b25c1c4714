#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine::ui {

/// Passes on the presses in its rectangle, and their releases.
class EventTrigger final : public Control {
public:
    Event<const PointerEvent&> onPointerDown;
    Event<const PointerEvent&> onPointerUp;

    void OnPress(const PointerEvent& event) override { onPointerDown.Raise(event); }
    void OnRelease(const PointerEvent& event) override { onPointerUp.Raise(event); }
};

}  // namespace engine::ui
