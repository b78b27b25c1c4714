/*
 * Keeps the window size, at least one pixel on each side, and derives the centred portrait view
 * from it on demand.
 */
#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace engine::Screen {
namespace {

struct Window {
    Vec2i size{540, 960};
};

PerRun<Window> window;

}  // namespace

Vec2i Size() {
    return window->size;
}

void SetSize(Vec2i pixels) {
    window->size = glm::max(pixels, 1);
}

Bounds2 View() {
    const Vec2i size = Size();
    // A 1600x1200 window gives width 900 and left 350. For 540x960 the ratio asks for 720, so the
    // clamp keeps all 540.
    const int width = std::clamp(size.y * 3 / 4, 1, size.x);
    const int left = (size.x - width) / 2;
    return {Vec2(left, 0), Vec2(left + width, size.y)};
}

}  // namespace engine::Screen
