#pragma once

#include "engine/core/Math.h"

/// The window's size. Screen points everywhere are its pixels, counted from the top left.
namespace engine::Screen {

Vec2i Size();
void SetSize(Vec2i pixels);

/// The portrait part of the window in which the game is laid out: all of it, or a centred 3:4 view of a wider one.
Bounds2 View();

}  // namespace engine::Screen
