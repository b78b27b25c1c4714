#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Flat shapes for the mesh builder. Their (x, y) is the mesh's (x, z), and they run anticlockwise seen from above.
namespace engine::render {

/// A place on the line that a profile is swept along, and the way in which the profile's offsets count from it.
struct PathPoint {
    Vec2 position;
    Vec2 outward;

    Vec2 At(float offset) const { return position + outward * offset; }
};

using Path = std::vector<PathPoint>;

/// The unit vector at an angle from +x toward +y.
Vec2 Direction(float degrees);

/// A path that stays on `center` while it turns, so that a profile's offsets are radii.
Path ArcPath(Vec2 center, float fromDegrees, float toDegrees, int segments);

/// The closed path along a polygon, mitred at its corners.
Path PolygonPath(std::span<const Vec2> polygon);

std::vector<Vec2> Rectangle(Vec2 size);
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);

/// Replaces each corner by a curve that starts `reach` before it, or halfway along a shorter side.
std::vector<Vec2> RoundCorners(std::span<const Vec2> polygon, float reach, int segments);

/// Cuts a polygon that does not cross itself into triangles, given as indices of its points.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vec2> polygon);

}  // namespace engine::render
