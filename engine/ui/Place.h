#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

/// Points of a rectangle as fractions of its size, y up.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace Anchor

/// Distances inward from the sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Near() const { return {left, bottom}; }
    Vec2 Far() const { return {right, top}; }
};

/// Where a rectangle sits in its parent's.
struct Place {
    /// Two points of the parent. Where they differ, the rectangle stretches with the parent.
    Bounds2 anchors{Anchor::kCenter, Anchor::kCenter};
    /// The rectangle's own origin, about which it turns and scales.
    Vec2 pivot = Anchor::kCenter;
    /// Of the pivot, from the anchors.
    Vec2 position;
    /// Added to the distance between the anchors.
    Vec2 size;
};

/// In the middle of the parent.
inline Place Centered(Vec2 size) {
    return {.size = size};
}

/// With its centre `position` away from one point of the parent.
inline Place At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.anchors = {anchor, anchor}, .position = position, .size = size};
}

/// With its centre `position` away from the parent's.
inline Place At(Vec2 position, Vec2 size) {
    return At(Anchor::kCenter, position, size);
}

/// Stretched over the parent.
inline Place Fill(Insets insets = {}) {
    return {.anchors = {Anchor::kBottomLeft, Anchor::kTopRight},
            .position = (insets.Near() - insets.Far()) * 0.5f,
            .size = -insets.Near() - insets.Far()};
}

inline Place Inset(float margin) {
    return Fill({margin, margin, margin, margin});
}

/// As wide as the parent, hanging from its top.
inline Place TopBand(float height) {
    return {.anchors = {Anchor::kTopLeft, Anchor::kTopRight}, .pivot = Anchor::kTop, .size = {0, height}};
}

/// As wide as the parent, standing on its bottom.
inline Place BottomBand(float height) {
    return {.anchors = {Anchor::kBottomLeft, Anchor::kBottomRight}, .pivot = Anchor::kBottom, .size = {0, height}};
}

}  // namespace engine::ui
