#pragma once

#include "engine/ui/controls/Control.h"

namespace engine::ui {

/// Moves its content under a dragging finger or the wheel, lets it glide on, and springs it back from beyond its
/// ends. A drag that starts on a control inside is taken from that control. Add a `Clip` to hide the rest.
class ScrollView final : public Control {
public:
    /// A child of the viewport. Where it is smaller than that, it rests at the top left.
    Ref<ui::Rect> content;
    /// Optional: the frame around the content, when that is not the view's own rectangle.
    Ref<ui::Rect> viewport;
    bool horizontal = false;
    bool vertical = true;

    ui::Rect& Frame() const { return viewport ? *viewport : Rect(); }

    /// 1 shows the content's top, 0 its bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    void StopMovement() { _velocity = {}; }

    /// Whether a movement of the finger is mainly along an axis that scrolls.
    bool Follows(Vec2 movement) const;
    void BeginDrag(Vec2 canvasPoint);
    void Drag(Vec2 canvasPoint);
    void EndDrag() { _isDragged = false; }
    void Turn(float wheelNotches);

    void OnPress(const PointerEvent& /*event*/) override { StopMovement(); }
    void Fields(FieldTable& table) override;

private:
    void OnDisable() override;
    void LateUpdate() override;
    void Glide(float seconds);

    /// The anchored positions between which the content covers the frame.
    Bounds2 Range() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 InFrame(Vec2 canvasPoint) const { return Frame().Object().ToLocal({canvasPoint, 0}); }

    Vec2 _velocity;
    Vec2 _grip;  // from the finger to where the content would be without resistance
    Vec2 _lastPosition;
    bool _isDragged = false;
};

}  // namespace engine::ui
