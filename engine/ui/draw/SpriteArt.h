#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

/// The SVG document behind a sprite, with what its root element says about its size and its slices.
struct SpriteArt {
    /// Loaded on first use, and valid for the run. A missing or malformed picture is logged once and gives null.
    static const SpriteArt* Find(const Sprite& sprite);

    bool IsSliced() const { return nearBorder + farBorder != Vec2(0); }

    std::string document;
    Vec2 size;
    Vec2 nearBorder;       ///< left and bottom
    Vec2 farBorder;        ///< right and top
    float mostPixels = 0;  ///< the longest side it is ever rasterised at; 0 for no limit
};

}  // namespace engine::ui
