/*
 * Walks a canvas depth first, each parent before its children, and hands the visitor every object
 * with the state added up from its ancestors and itself. The state goes down the recursion as a
 * fresh copy for each child, so siblings never affect one another. A walk starts from the state of
 * the canvas object's own ancestors, so a nested canvas still fades and clips with what holds it.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <typeinfo>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/controls/Button.h"

namespace engine::ui {
namespace {

constexpr Color kPressedTint{0.86f, 0.86f, 0.9f, 1};

/// For final types. Every object of every frame comes through here, and this is much cheaper than a `dynamic_cast`.
template <class T>
const T* Exactly(const Component& component) {
    return typeid(component) == typeid(T) && component.IsEnabled() ? static_cast<const T*>(&component) : nullptr;
}

Inherited Including(const SceneObject& object, Inherited state) {
    for (const Component& component : object.Components()) {
        if (const auto* group = Exactly<CanvasGroup>(component)) {
            state.tint.a *= std::clamp(group->alpha, 0.0f, 1.0f);
            state.isInteractable &= group->interactable;
            state.catchesPointer &= group->catchesPointer;
        } else if (const auto* clip = Exactly<Clip>(component)) {
            state.clip = state.Clipped(clip->Rect().WorldBounds());
        } else if (const auto* button = Exactly<Button>(component)) {
            if (button->IsPressed() && button->darkensWhenPressed) state.tint = state.tint * kPressedTint;
        }
    }
    return state;
}

bool HasCanvas(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), Exactly<Canvas>);
}

void WalkFrom(SceneObject& object, const Inherited& state, const Visitor& visit) {
    visit(object, state);
    for (SceneObject& child : object.Children()) {
        // A child with an enabled canvas is left out with all below it, since it belongs to that
        // canvas's own walk. A disabled canvas does not count, so its objects are visited here.
        if (child.IsActiveSelf() && !HasCanvas(child)) WalkFrom(child, Including(child, state), visit);
    }
}

}  // namespace

Inherited Inherited::Of(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    // Recurses up to the root first, so the outermost object is applied first and this one last.
    return Including(object, parent ? Of(*parent) : Inherited{});
}

Bounds2 Inherited::Clipped(const Bounds2& worldBounds) const {
    // With a clip from 0 to 100 across, bounds from 150 to 200 become 150 to 100. That size of -50
    // is what Shows turns down, while a size of exactly 0 still passes.
    return clip ? Bounds2{glm::max(clip->min, worldBounds.min), glm::min(clip->max, worldBounds.max)} : worldBounds;
}

bool Inherited::Shows(const Bounds2& worldBounds) const {
    return tint.a > 0 && glm::all(glm::greaterThanEqual(Clipped(worldBounds).Size(), Vec2(0)));
}

void Walk(const Canvas& canvas, const Visitor& visit) {
    WalkFrom(canvas.Object(), Inherited::Of(canvas.Object()), visit);
}

void WalkScreen(const Visitor& visit) {
    for (const Ref<Canvas>& canvas : Canvas::All(Canvas::Space::Screen)) Walk(*canvas, visit);
}

}  // namespace engine::ui
