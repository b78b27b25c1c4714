/*
 * Builds UI tweens by handing `To` a way to read a value, a way to write it, the end value and the
 * duration. Rectangles go through their getters and setters, while component fields share `Field`,
 * which makes both halves from one accessor. The lambdas capture by value, so none depends on the
 * parameters of a finished call.
 */
#include "engine/ui/Tweens.h"

namespace engine::tween {
namespace {

Tween AnchoredAxis(Ref<ui::Rect> rect, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        // Reads the position afresh at each write, so that tweens of x and y can run on one
        // rectangle without undoing each other.
        Vec2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return To(rect->Object(), [=] { return rect->AnchoredPosition()[axis]; }, set, to, seconds);
}

/// `access` gives a reference to a field of the target.
template <class T>
Tween Field(Owner target, auto access, T to, float seconds) {
    return To(target, access, [access](T value) { access() = value; }, to, seconds);
}

}  // namespace

Tween AnchoredMove(Ref<ui::Rect> rect, Vec2 to, float seconds) {
    const auto get = [rect] { return rect->AnchoredPosition(); };
    return To(rect->Object(), get, [rect](Vec2 position) { rect->SetAnchoredPosition(position); }, to, seconds);
}

Tween AnchoredMoveX(Ref<ui::Rect> rect, float to, float seconds) {
    return AnchoredAxis(rect, 0, to, seconds);
}

Tween AnchoredMoveY(Ref<ui::Rect> rect, float to, float seconds) {
    return AnchoredAxis(rect, 1, to, seconds);
}

Tween Resize(Ref<ui::Rect> rect, Vec2 to, float seconds) {
    return To(rect->Object(), [rect] { return rect->Size(); }, [rect](Vec2 size) { rect->SetSize(size); }, to, seconds);
}

Tween Fade(Ref<ui::CanvasGroup> group, float to, float seconds) {
    return Field(group, [group]() -> float& { return group->alpha; }, to, seconds);
}

Tween Fade(Ref<ui::Graphic> graphic, float to, float seconds) {
    return Field(graphic, [graphic]() -> float& { return graphic->color.a; }, to, seconds);
}

Tween Tint(Ref<ui::Graphic> graphic, Color to, float seconds) {
    // Writes the whole colour, so it competes with a `Fade` of the same graphic over alpha. The
    // accessor must return `Color&`: a copy would take the assignment and lose it.
    return Field(graphic, [graphic]() -> Color& { return graphic->color; }, to, seconds);
}

Tween Fill(Ref<ui::Image> image, float to, float seconds) {
    return Field(image, [image]() -> float& { return image->fillAmount; }, to, seconds);
}

}  // namespace engine::tween
