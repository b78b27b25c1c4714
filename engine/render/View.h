#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace engine::render {

/// What a pass draws for: one camera's picture, or the window for the overlay.
struct View {
    Vec2i size;  ///< in pixels

    /// To clip space from the world, or for the overlay from window pixels, counted from the top left.
    Mat4 viewProjection{1};

    Vec3 position;
    Quat rotation = kNoRotation;

    LayerMask layerMask = kAllLayers;
    Color background = kClear;
};

}  // namespace engine::render
