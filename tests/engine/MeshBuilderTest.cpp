/*
 * Measures built meshes and compares them with volumes and areas known from geometry, so that a
 * gap, a flipped triangle or an overlap shows up as a wrong number.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "engine/render/mesh/MeshBuilder.h"

namespace engine::render {
namespace {

/// What the triangles enclose together with the plane y = 0. One that faces the wrong way, or a gap, spoils it.
float Volume(const Mesh& mesh) {
    float sum = 0;
    for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
        const auto corner = [&](std::size_t index) { return mesh.Vertices()[mesh.Indices()[first + index]].position; };
        // The signed volume of the tetrahedron between the triangle and the origin. A face in the
        // plane y = 0 would add nothing, so a shape may be open there.
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

TEST(MeshBuilder, ShapesAreClosedAndFaceOutward) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const std::vector<Vec2> ell{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        const char* name;
        MeshPtr mesh;
        float volume;
    };
    // Stretching by 2, 1 and 3 makes the sphere six times larger, which is 8 pi. The ring has 2
    // pi² * 2 * 0.5², the cone pi * 3 / 3, and the L-shaped outline covers 4 square units at a
    // depth of 2. One per cent allows for flat facets and rounded edges.
    for (const auto& [name, mesh, volume] : {
             Case{"sphere", MeshBuilder().Sphere(1, 64).Build(), kPi * 4 / 3},
             Case{"moved and stretched", MeshBuilder().At({1, 2, 3}, {30, 40, 50}, {2, 1, 3}).Sphere(1, 64).Build(),
                  kPi * 8},
             Case{"cone", MeshBuilder().Lathe({{1, 0}, {0, 3}}, 64).Build(), kPi},
             Case{"ring", MeshBuilder().Wire(ArcPath({0, 0}, 0, 360, 64), 2, 0.5f, 48).Build(), kPi * kPi},
             Case{"concave extrusion", MeshBuilder().Extrude(ell, 2, 0.02f).Build(), 8},
             Case{"rounded box", MeshBuilder().RoundedBox({4, 2, 3}, 0.1f).Build(), 24},
         }) {
        EXPECT_NEAR(Volume(*mesh), volume, volume * 0.01f) << name;
        for (const Vertex& vertex : mesh->Vertices()) ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-4f) << name;
    }
}

TEST(MeshBuilder, TriangulatesAConcavePolygonWithoutCoveringItsBays) {
    const std::vector<Vec2> star = Star(5, 2, 0.5f);
    float area = 0;
    for (const auto& [a, b, c] : Triangulate(star)) {
        // Areas are added without a sign, so a triangle across a bay or on top of another makes
        // the sum too large. The expected 2.94 is that of ten triangles around the centre, each 2
        // * 0.5 * sin(36°) / 2.
        area += glm::length(glm::cross(Vec3(star[b] - star[a], 0), Vec3(star[c] - star[a], 0))) / 2;
    }
    EXPECT_NEAR(area, 5 * 2 * 0.5f * std::sin(glm::radians(36.0f)), 1e-4f);
}

}  // namespace
}  // namespace engine::render
