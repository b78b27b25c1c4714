#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/Outline.h"

namespace engine::render {

/// A point of a cross-section, which is listed from the bottom of its outside upward and over the top.
/// The surface is smooth through each point; listing one twice makes a crease.
struct ProfilePoint {
    float offset;
    float y;
    Color color = kWhite;  ///< multiplies the paint
};

using Profile = std::vector<ProfilePoint>;

/// Puts a mesh together from rounded shapes. `At` and `Paint` hold for every shape added after them.
class MeshBuilder {
public:
    MeshBuilder& At(Vec3 position, Vec3 eulerDegrees = {}, Vec3 scale = Vec3(1));
    MeshBuilder& Paint(Color color);

    MeshBuilder& Sweep(const Path& path, const Profile& profile);

    /// Turns a profile, whose offsets are radii, about the y axis.
    MeshBuilder& Lathe(const Profile& profile, int segments);

    /// A level, upward face.
    MeshBuilder& Polygon(std::span<const Vec2> polygon, float y);

    /// Raises a polygon from y = 0 and rounds its top edge. It has no underside.
    MeshBuilder& Extrude(std::span<const Vec2> polygon, float height, float bevel, int bevelSegments = 2);

    /// An extruded rectangle, with its upright edges rounded as well.
    MeshBuilder& RoundedBox(Vec3 size, float radius, int segments = 2);

    MeshBuilder& Sphere(float radius, int segments);

    /// A round rod bent along a level path: a ring, a link or a hook.
    MeshBuilder& Wire(const Path& path, float offset, float radius, int sides);

    /// A level, upward rectangle that shows the given part of a texture, upright when seen from -z.
    MeshBuilder& Quad(Vec2 size, Bounds2 uv = {{0, 0}, {1, 1}});

    MeshPtr Build() const { return std::make_shared<Mesh>(_vertices, _indices); }

private:
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Color color = kWhite, Vec2 uv = {});

    /// Turns the triangle to face the way its normals point, and drops one without area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Vec3 _position;
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    Color _paint = kWhite;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine::render
