/*
 * Walks the screen's objects once and keeps the controls found, then answers point queries from
 * that list, last entry first.
 */
#include "engine/ui/controls/HitMap.h"

#include <ranges>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/CanvasWalk.h"

namespace engine::ui {

HitMap::HitMap() {
    WalkScreen([this](const SceneObject& object, const Inherited& state) {
        if (!state.catchesPointer) return;
        for (Component& component : object.Components()) {
            auto* control = dynamic_cast<Control*>(&component);
            // Asks `IsEnabled`, not `Responds`, so that a locked control still swallows taps.
            if (control && control->IsEnabled())
                _entries.push_back({control, state.Clipped(control->Rect().WorldBounds())});
        }
    });
}

Ref<SceneObject> HitMap::At(Vec2 screenPoint) const {
    if (!Screen::View().Contains(screenPoint)) return {};
    const Vec2 point = CanvasSpace::FromScreen(screenPoint);
    for (const auto& [control, bounds] : _entries | std::views::reverse) {
        // The box carries the clipping; the second test rejects the box's corners around a turned
        // rectangle.
        if (bounds.Contains(point) && control->Rect().Contains(point)) return control->Object();
    }
    return {};
}

}  // namespace engine::ui
