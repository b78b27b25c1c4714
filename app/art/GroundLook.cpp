#include "app/art/GroundLook.h"

#include "app/art/Skins.h"
#include "app/art/kit/Materials.h"
#include "app/art/kit/Modelling.h"

namespace app::art {
namespace {

using render::MaterialPtr;
using render::Path;
using render::Profile;

constexpr float kWallWidth = 0.5f;
constexpr float kWallHeight = 0.4f;
constexpr float kTrayDepth = -0.55f;
constexpr float kOuterCornerRadius = 0.36f;
constexpr float kInnerCornerRadius = 0.54f;
constexpr int kCornerSegments = 5;

/// From the outside of the tray over the wall to the floor. Offsets count away from the floor.
Profile WallProfile() {
    constexpr Color kSide = kWhite.WithAlpha(0);
    return {{kWallWidth - 0.02f, kTrayDepth, {0.8f, 0.8f, 0.86f, 0}},
            {kWallWidth, 0, kSide},
            {kWallWidth, kWallHeight - 0.1f, kWhite.WithAlpha(0.75f)},
            {kWallWidth - 0.12f, kWallHeight},
            {0.13f, kWallHeight},
            {0.02f, kWallHeight - 0.09f, kWhite.WithAlpha(0.7f)},
            {0, -0.01f, kSide}};
}

/// The line where wall and floor meet.
Path EdgeOf(BorderPiece piece) {
    if (piece == BorderPiece::Straight) return {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};

    const bool isOuter = piece == BorderPiece::OuterCorner;
    const float radius = isOuter ? kOuterCornerRadius : kInnerCornerRadius;
    const float away = isOuter ? 1 : -1;
    Path path{{{0, 1}, {-away, 0}}};
    for (const render::PathPoint& point : render::ArcPath(Vec2(radius), 180, 270, kCornerSegments)) {
        path.push_back({point.At(radius), point.outward * away});
    }
    path.push_back({{1, 0}, {0, -away}});
    return path;
}

template <BorderPiece piece>
MeshPtr MakeWall() {
    MeshBuilder wall;
    wall.Sweep(EdgeOf(piece), WallProfile());
    if (piece == BorderPiece::InnerCorner) {
        // The rounded corner stands back from where the tiles end.
        const std::array<Vec2, 3> gap{{{0, 0}, {kInnerCornerRadius, 0}, {0, kInnerCornerRadius}}};
        wall.Paint(kWhite.WithAlpha(0.1f)).Polygon(gap, 0);
    }
    return wall.Build();
}

/// The wall's shade on the floor, and the tray's shadow on the background.
template <BorderPiece piece>
MeshPtr MakeShadows() {
    constexpr Color kShade = kWhite.WithAlpha(0.26f);
    Path path = EdgeOf(piece);
    MeshBuilder shadows;
    shadows.Sweep(path, {{0, 0.01f, kShade}, {-0.25f, 0.01f, kClear}});

    // A shadow wider than an inner corner's radius would fold over itself, so there it is mitred.
    if (piece == BorderPiece::InnerCorner) path = {{{0, 1}, {1, 0}}, {{0, 0}, {1, 1}}, {{1, 0}, {0, 1}}};
    constexpr float kBelow = kTrayDepth - 0.05f;
    return shadows.Sweep(path, {{0.8f, kBelow, kClear}, {0.35f, kBelow, kShade}, {-0.35f, kBelow, kShade}}).Build();
}

template <BorderPiece piece>
std::pair<MeshPtr, MeshPtr> BorderMeshes() {
    return {Shared<MakeWall<piece>>(), Shared<MakeShadows<piece>>()};
}

std::vector<MaterialPtr> MakeTileMaterials() {
    std::vector<MaterialPtr> materials;
    for (const Skin& skin : kSkins) {
        const MaterialPtr& material = materials.emplace_back(render::Material::Opaque("Tile"));
        material->queue += 1;  // after what stands on it, which then saves shading the floor underneath
        material->SetMainColor(skin.tile);
        material->SetColor("_JointColor", skin.joint);
    }
    return materials;
}

std::vector<MaterialPtr> MakeWallMaterials() {
    std::vector<MaterialPtr> materials;
    for (const Skin& skin : kSkins) {
        const MaterialPtr& material = materials.emplace_back(render::Material::Opaque("Tray"));
        material->state.cullBackFaces = false;  // the shader leans the outside into view
        material->SetMainColor(skin.wallTop);
        material->SetColor("_SideColor", skin.wallSide);
    }
    return materials;
}

}  // namespace

GroundLook AddTileLook(SceneObject& root) {
    const std::vector<MaterialPtr>& materials = Shared<MakeTileMaterials>();
    return {root.AddComponent<MeshRenderer>(UnitQuad(), materials.front()), materials};
}

GroundLook AddBorderLook(SceneObject& root, BorderPiece piece) {
    using enum BorderPiece;
    const auto [wall, shadows] = piece == OuterCorner   ? BorderMeshes<OuterCorner>()
                                 : piece == InnerCorner ? BorderMeshes<InnerCorner>()
                                                        : BorderMeshes<Straight>();
    AddModel(root, "Shadows", shadows, ShadowMaterial());
    const std::vector<MaterialPtr>& materials = Shared<MakeWallMaterials>();
    return {root.AddComponent<MeshRenderer>(wall, materials.front()), materials};
}

}  // namespace app::art
