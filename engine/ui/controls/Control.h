#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

/// The pointer, as a control is told of it.
struct PointerEvent {
    Vec2 screenPoint;
    Vec2 canvasPoint;
};

/// The base of everything that catches the pointer in its object's rectangle. A press goes to the controls of the
/// frontmost such object only, and so does its release, wherever that happens.
class Control : public Element {
public:
    /// Without it, the control still swallows taps but does nothing.
    bool interactable = true;

    /// Whether it is enabled, and neither it nor a group above it is locked.
    bool Responds() const;

    /// Whether a tap makes it do something.
    virtual bool TakesTaps() const { return false; }

    virtual void OnPress(const PointerEvent& /*event*/) {}
    /// Follows every press, even if the control has been locked or hidden since, or a scroll view has taken over.
    virtual void OnRelease(const PointerEvent& /*event*/) {}
    /// Follows the release when the pointer is still on the control and it still responds.
    virtual void OnTap() {}

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, interactable); }
};

/// Keeps taps from what lies behind it.
class Blocker final : public Control {};

}  // namespace engine::ui
