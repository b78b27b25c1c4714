/*
 * Maps between screen points, whose y runs down, and canvas units, at a scale that fits the least
 * layout size into the view.
 */
#include "engine/ui/CanvasSpace.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace engine::ui::CanvasSpace {
namespace {

constexpr Vec2 kFlipY{1, -1};

}  // namespace

Vec2 Size() {
    return Screen::View().Size() / PixelsPerUnit();
}

float PixelsPerUnit() {
    // A 1080 by 2400 view gives 1 and 1.25; the smaller keeps the full width in reach.
    const Vec2 scales = Screen::View().Size() / kLeastSize;
    return std::min(scales.x, scales.y);
}

Vec2 FromScreen(Vec2 screenPoint) {
    return (screenPoint - Screen::View().Center()) * kFlipY / PixelsPerUnit();
}

Vec2 ToScreen(Vec2 point) {
    return Screen::View().Center() + point * kFlipY * PixelsPerUnit();
}

}  // namespace engine::ui::CanvasSpace
