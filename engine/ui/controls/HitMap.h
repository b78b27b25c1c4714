#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls/Control.h"

namespace engine::ui {

/// Where the screen's controls catch the pointer at one moment, for those who ask about many points.
class HitMap {
public:
    struct Entry {
        Ref<Control> control;
        /// The part of the control's upright box that is not clipped away, in `CanvasSpace`.
        Bounds2 bounds;
    };

    HitMap();

    /// From back to front.
    const std::vector<Entry>& Entries() const { return _entries; }

    /// The frontmost object with a control under a screen point; empty when the UI lets the pointer through there.
    Ref<SceneObject> At(Vec2 screenPoint) const;

private:
    std::vector<Entry> _entries;
};

}  // namespace engine::ui
