/*
 * Makes flat polygons and the paths that profiles are swept along, and cuts polygons into
 * triangles. Polygons list each corner once, while `PolygonPath` and a full turn of `ArcPath` come
 * back to their first place at the end. The outward directions and the ear test both rely on
 * anticlockwise order; in a clockwise polygon, outward would point inside.
 */
#include "engine/render/mesh/Outline.h"

#include <algorithm>
#include <numeric>

namespace engine::render {
namespace {

constexpr float kTiny = 1e-6f;

// Positive when `b` lies anticlockwise of `a`.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The edge's direction turned a quarter clockwise: an edge toward +x gives (0, -1). The two points
// must differ, since a zero vector has no direction.
Vec2 OutwardOf(Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    return {along.y, -along.x};
}

/// The item before, at and after `index` of a closed ring.
template <class Ring>
auto Around(const Ring& ring, std::size_t index) {
    // Adding the size first keeps the unsigned index from wrapping below 0. In a ring of 4, index
    // 0 gives items 3, 0 and 1.
    return std::array{ring[(index + ring.size() - 1) % ring.size()], ring[index], ring[(index + 1) % ring.size()]};
}

bool IsEar(std::span<const Vec2> polygon, const std::vector<std::size_t>& remaining, std::size_t index) {
    const auto corners = Around(remaining, index);
    const Vec2 a = polygon[corners[0]];
    const Vec2 b = polygon[corners[1]];
    const Vec2 c = polygon[corners[2]];
    const auto liesInside = [&](std::size_t other) {
        const Vec2 point = polygon[other];
        return std::ranges::count(corners, other) == 0 && Cross(b - a, point - a) > -kTiny &&
               Cross(c - b, point - b) > -kTiny && Cross(a - c, point - c) > -kTiny;
    };
    // An ear turns left and holds no other remaining point. Points on its edge count as inside,
    // because of the tolerance.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(remaining, liesInside);
}

}  // namespace

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Gives `segments` + 1 points, so `segments` must be at least 1.
Path ArcPath(Vec2 center, float fromDegrees, float toDegrees, int segments) {
    Path path;
    for (int step = 0; step <= segments; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(segments);
        path.push_back({center, Direction(glm::mix(fromDegrees, toDegrees, progress))});
    }
    return path;
}

Path PolygonPath(std::span<const Vec2> polygon) {
    Path path;
    for (std::size_t index = 0; index <= polygon.size(); ++index) {
        const auto [before, corner, after] = Around(polygon, index % polygon.size());
        const Vec2 first = OutwardOf(before, corner);
        const Vec2 second = OutwardOf(corner, after);
        // The mitre keeps both sides at the full offset. Normals (1, 0) and (0, 1) give (1, 1), so
        // an offset of 0.1 moves the corner by 0.1 along each axis. The sharper the corner, the
        // longer the vector.
        path.push_back({corner, (first + second) / (1 + glm::dot(first, second))});
    }
    return path;
}

std::vector<Vec2> Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> polygon;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Five points make 10 corners, 36 degrees apart, starting with an outer one at 90.
        const float degrees = 90 + 180 * static_cast<float>(corner) / static_cast<float>(points);
        polygon.push_back(Direction(degrees) * (corner % 2 == 0 ? outerRadius : innerRadius));
    }
    return polygon;
}

std::vector<Vec2> RoundCorners(std::span<const Vec2> polygon, float reach, int segments) {
    // Just under a half, so that the curves of two corners never share a point.
    constexpr float kMostOfASide = 0.49f;
    std::vector<Vec2> rounded;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const auto [before, corner, after] = Around(polygon, index);
        // A reach of 1 goes a quarter of the way along a side of 4, but only 0.49 along a side of
        // 1.
        const Vec2 start = glm::mix(corner, before, std::min(reach / glm::distance(corner, before), kMostOfASide));
        const Vec2 end = glm::mix(corner, after, std::min(reach / glm::distance(corner, after), kMostOfASide));
        for (int step = 0; step <= segments; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(segments);
            // A quadratic Bézier curve pulled toward the corner, which leaves and meets the sides
            // along their own directions.
            rounded.push_back(glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t));
        }
    }
    return rounded;
}

std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vec2> polygon) {
    std::vector<std::size_t> remaining(polygon.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<std::array<std::size_t, 3>> triangles;
    while (remaining.size() >= 3) {
        // Points on one line leave no ear; the last is then cut off, as a triangle without area.
        std::size_t ear = 0;
        while (ear + 1 < remaining.size() && !IsEar(polygon, remaining, ear)) ++ear;
        // Each pass removes one point, so n points give n - 2 triangles. The indices still refer
        // to the input, since `remaining` holds the original ones.
        triangles.push_back(Around(remaining, ear));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace engine::render
