/*
 * Turns profiles, paths and polygons into one growing list of vertices and triangles. Most shapes
 * reduce to `Sweep`, which carries a cross-section along a path, and `Polygon`, which fills a flat
 * face. Everything passes through `AddVertex`, which applies the current placement and paint, and
 * `AddTriangle`, which settles the winding. A shape must therefore add its vertices, normals
 * included, before the triangles that use them.
 */
#include "engine/render/mesh/MeshBuilder.h"

#include <algorithm>

namespace engine::render {
namespace {

// Compared with the length of a cross product, which is twice a triangle's area.
constexpr float kLeastArea = 1e-7f;

/// As (outward, up). The longer of the two sides counts for more, so a wide face stays flat beside a narrow bevel.
Vec2 NormalAt(const Profile& profile, std::size_t index) {
    const auto point = [&](std::size_t at) { return Vec2(profile[at].offset, profile[at].y); };
    const std::size_t last = profile.size() - 1;
    // The profile ends on the axis with a last step flatter than 45 degrees. From (0.71, 0.71) to
    // (0, 1) it rises 0.29 over 0.71, so the tip points straight up; a steeper cone keeps its
    // slanted normal.
    if (profile[index].offset == 0 && index == last && profile[index - 1].offset > 0 &&
        profile[index].y - profile[index - 1].y < profile[index - 1].offset) {
        return {0, 1};  // the top of a dome
    }
    const bool isRing = glm::distance(point(0), point(last)) < 1e-5f;
    // A closed profile repeats its first point at the end, so the neighbour across the seam is one
    // further in. With points 0 to 4, point 0 lies between 3 and 1.
    const std::size_t before = index > 0 ? index - 1 : (isRing ? last - 1 : 0);
    const std::size_t after = index < last ? index + 1 : (isRing ? 1 : last);
    // Of a point listed twice, the first copy sees only the side before it and the second only the
    // side after, which makes the crease.
    const Vec2 along = glm::normalize(point(after) - point(before));
    return {along.y, -along.x};
}

// Angle 0 points outward and 90 up. The result has `segments` + 1 points.
Profile ArcProfile(Vec2 center, float radius, float fromDegrees, float toDegrees, int segments) {
    Profile profile;
    for (const PathPoint& step : ArcPath(center, fromDegrees, toDegrees, segments)) {
        profile.push_back({step.At(radius).x, step.At(radius).y});
    }
    return profile;
}

}  // namespace

// Replaces the earlier placement instead of adding to it; vertices already added stay where they
// are.
MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    _position = position;
    _rotation = FromEuler(eulerDegrees);
    _scale = scale;
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    _paint = color;
    return *this;
}

// Adds one row of vertices for each profile point, with one vertex for each path point. Neither
// direction is closed here, so a closed path or profile has to repeat its first point at the end.
MeshBuilder& MeshBuilder::Sweep(const Path& path, const Profile& profile) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t ring = 0; ring < profile.size(); ++ring) {
        const Vec2 normal = NormalAt(profile, ring);
        for (const PathPoint& point : path) {
            const Vec2 place = point.At(profile[ring].offset);
            // The outward vector of a mitred corner is longer than 1. The position needs that
            // length, but it would tilt the normal.
            const Vec2 outward = glm::normalize(point.outward) * normal.x;
            AddVertex({place.x, profile[ring].y, place.y}, {outward.x, normal.y, outward.y}, profile[ring].color);
        }
    }

    const auto stride = static_cast<std::uint32_t>(path.size());
    for (std::uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (std::uint32_t step = 0; step + 1 < stride; ++step) {
            // With 3 path points and `first` 0, ring 0 and step 1 give corner 1 and the triangles
            // 1, 2, 4 and 2, 5, 4.
            const std::uint32_t corner = first + ring * stride + step;
            AddTriangle(corner, corner + 1, corner + stride);
            AddTriangle(corner + 1, corner + stride + 1, corner + stride);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(const Profile& profile, int segments) {
    return Sweep(ArcPath({0, 0}, 0, 360, segments), profile);
}

MeshBuilder& MeshBuilder::Polygon(std::span<const Vec2> polygon, float y) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Vec2& point : polygon) AddVertex({point.x, y, point.y}, kUp);
    for (const auto& [a, b, c] : Triangulate(polygon)) {
        AddTriangle(first + static_cast<std::uint32_t>(a), first + static_cast<std::uint32_t>(b),
                    first + static_cast<std::uint32_t>(c));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(std::span<const Vec2> polygon, float height, float bevel, int bevelSegments) {
    Profile profile = ArcProfile({-bevel, height - bevel}, bevel, 0, 90, bevelSegments);
    // When the height equals the bevel, the arc already starts at (0, 0). A second copy there
    // would leave the first point without a direction for its normal.
    if (height > bevel) profile.insert(profile.begin(), {0, 0});
    const Path path = PolygonPath(polygon);
    Sweep(path, profile);

    // The bevel's last ring lies in the flat top, so it takes the top's normal.
    std::for_each(_vertices.end() - std::ssize(path), _vertices.end(),
                  [&](Vertex& vertex) { vertex.normal = _rotation * kUp; });
    std::vector<Vec2> top;
    // The path repeats its first corner to close, which the top face must not do.
    for (const PathPoint& point : std::span(path).first(polygon.size())) top.push_back(point.At(-bevel));
    return Polygon(top, height);
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float radius, int segments) {
    // A bevel taller than the box would start below y = 0. A radius of 0.5 on a height of 0.2
    // gives 0.2, not 0.3.
    const float bevel = std::min(radius * 0.6f, size.y);
    return Extrude(RoundCorners(Rectangle({size.x, size.z}), radius, segments), size.y, bevel, segments);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int segments) {
    Profile profile = ArcProfile({0, 0}, radius, -90, 90, segments / 2);
    // The cosine of 90 degrees is not exactly 0 in floats, but `NormalAt` looks for exactly 0 at
    // the top.
    profile.front().offset = profile.back().offset = 0;
    return Lathe(profile, segments);
}

MeshBuilder& MeshBuilder::Wire(const Path& path, float offset, float radius, int sides) {
    // A full turn from the bottom, up the outside and back, so that its ends meet and `NormalAt`
    // smooths the seam.
    return Sweep(path, ArcProfile({offset, 0}, radius, -90, 270, sides));
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, Bounds2 uv) {
    const Vec2 half = size / 2.0f;
    const std::uint32_t topLeft = AddVertex({-half.x, 0, half.y}, kUp, kWhite, uv.min);
    const std::uint32_t topRight = AddVertex({half.x, 0, half.y}, kUp, kWhite, {uv.max.x, uv.min.y});
    const std::uint32_t bottomRight = AddVertex({half.x, 0, -half.y}, kUp, kWhite, uv.max);
    const std::uint32_t bottomLeft = AddVertex({-half.x, 0, -half.y}, kUp, kWhite, {uv.min.x, uv.max.y});
    AddTriangle(topLeft, topRight, bottomRight);
    AddTriangle(topLeft, bottomRight, bottomLeft);
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Color color, Vec2 uv) {
    // Normals are divided by the scale to stay perpendicular to a stretched surface: with a scale
    // of (2, 1, 1), a normal along (1, 1, 0) turns toward (0.5, 1, 0). No axis of the scale may be
    // 0.
    _vertices.push_back(
        {_position + _rotation * (position * _scale), Normalized(_rotation * (normal / _scale)), uv, color * _paint});
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 origin = _vertices[a].position;
    const Vec3 facing = glm::cross(_vertices[b].position - origin, _vertices[c].position - origin);
    // This is measured after scaling, so small triangles vanish too: legs of 0.0003 at a right
    // angle give 9e-8. At the poles of a sphere it drops the triangles whose corners coincide.
    if (glm::length(facing) < kLeastArea) return;
    if (glm::dot(facing, _vertices[a].normal + _vertices[b].normal + _vertices[c].normal) < 0) std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
}

}  // namespace engine::render
