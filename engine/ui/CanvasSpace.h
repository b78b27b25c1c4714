#pragma once

#include "engine/core/Math.h"

/// The world in which screen canvases live: layout units with y up, and the origin in the middle of the window.
namespace engine::ui::CanvasSpace {

/// What every layout can count on.
inline constexpr Vec2 kLeastSize{1080, 1920};

/// The portrait view in units: `kLeastSize`, made taller or wider to the view's proportions.
Vec2 Size();
float PixelsPerUnit();

Vec2 FromScreen(Vec2 screenPoint);
Vec2 ToScreen(Vec2 point);

}  // namespace engine::ui::CanvasSpace
