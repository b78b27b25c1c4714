#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

/// A convex outline on the ground plane, in its object's local x and z: a polygon of up to eight corners, or a circle.
struct Shape {
    Vec2 center;
    /// Relative to `center`; none for a circle.
    std::vector<Vec2> corners;
    float radius = 0;

    static Shape Circle(Vec2 center, float radius) { return {center, {}, radius}; }

    static Shape Box(Vec2 center, Vec2 half) { return {center, {-half, {half.x, -half.y}, half, {-half.x, half.y}}}; }

    /// A square with `cut` taken off both sides of each corner, so that it glances off the corners that it meets.
    static Shape Octagon(Vec2 center, float half, float cut) {
        const float flat = half - cut;
        return {center,
                {{-flat, -half},
                 {flat, -half},
                 {half, -flat},
                 {half, flat},
                 {flat, half},
                 {-flat, half},
                 {-half, flat},
                 {-half, -flat}}};
    }
};

/// The heights between which an outline stands as an upright prism.
struct HeightRange {
    float bottom = 0;
    float top = 1;

    bool Overlaps(HeightRange other) const { return bottom <= other.top && other.bottom <= top; }
};

}  // namespace engine::physics
