#pragma once

#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

/// What the groups, clips and pressed buttons at and above an object add up to.
struct Inherited {
    static Inherited Of(const SceneObject& object);

    /// Inside out when nothing is left.
    Bounds2 Clipped(const Bounds2& worldBounds) const;
    bool Shows(const Bounds2& worldBounds) const;

    Color tint = kWhite;
    bool isInteractable = true;
    bool catchesPointer = true;
    std::optional<Bounds2> clip;  ///< in the world
};

using Visitor = std::function<void(SceneObject&, const Inherited&)>;

/// Visits the active objects of one canvas from back to front. The visitor must not change the hierarchy.
void Walk(const Canvas& canvas, const Visitor& visit);

/// The same for every screen canvas.
void WalkScreen(const Visitor& visit);

}  // namespace engine::ui
