#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine::render {

/// Whole pixels, counted from the top left of what is drawn into.
struct PixelRect {
    Vec2i origin;
    Vec2i size;

    bool operator==(const PixelRect&) const = default;
};

enum class Blend {
    Opaque,
    Alpha,          ///< the shader gives straight alpha
    Premultiplied,  ///< the shader gives colour times alpha
    Additive,       ///< colour times alpha is added
};

enum class Depth { Ignore, Test, TestAndWrite };

/// How the pixels of one draw are combined with what is already there.
struct DrawState {
    Blend blend = Blend::Opaque;
    Depth depth = Depth::Ignore;
    std::optional<PixelRect> scissor;
    bool cullBackFaces = false;  ///< a front face's corners run clockwise on screen

    bool operator==(const DrawState&) const = default;
};

}  // namespace engine::render
