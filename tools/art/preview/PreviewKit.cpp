/*
 * Makes the preview's meshes and materials in code and hands them to a LevelManager as templates.
 * PieceRules picks a template by its index and turns it from yaw 0, so the order of each list and
 * the sides that each mesh joins have to agree with the tables there. Meshes carry only white and
 * black, and the material supplies the two colours, so one hole mesh serves the whole palette.
 */
#include "tools/art/preview/PreviewKit.h"

#include "engine/render/mesh/MeshBuilder.h"

namespace PreviewStandaloneScripts {
namespace {

using render::MeshBuilder;

constexpr ColorID kWallColor{Color::Rgb(0xF4F6FF), Color::Rgb(0xA9B4E0)};
constexpr ColorID kAdColor{Color::Rgb(0xFF9F2E), Color::Rgb(0xFFE2A8)};
constexpr ColorID kFloorColor{Color::Rgb(0xDCE3F7), Color::Rgb(0xB4BFE3)};

constexpr float kWallThickness = 0.55f;
constexpr float kWallHeight = 0.7f;
constexpr float kHoleHeight = 0.16f;
constexpr float kAdHeight = 0.6f;

/// The sides on which a piece joins its neighbours, before it is turned.
using Sides = std::vector<Vec2>;
const Vec2 kNorth(0, 1);
const Vec2 kEast(1, 0);
const Vec2 kSouth(0, -1);
const Vec2 kWest(-1, 0);

// Objects made from one template share its mesh and material, since the function holds on to both
// pointers. To recolour one object, give its renderer another material, as CreateHole does.
Template PieceTemplate(std::string name, const render::MeshPtr& mesh, const render::MaterialPtr& material) {
    return {std::move(name),
            [mesh, material](SceneObject& object) { object.AddComponent<render::MeshRenderer>(mesh, material); }};
}

/// A rounded square with an arm to each joined side. The arms run into the next cell, which hides their ends.
void AddSlab(MeshBuilder& mesh, const Sides& sides, float width, float height) {
    constexpr float kArmLength = 1.2f;
    constexpr float kBevel = 0.05f;
    mesh.At({}).Extrude(render::RoundCorners(render::Rectangle(Vec2(width)), width / 4, 4), height, kBevel);
    for (const Vec2& side : sides) {
        const Vec2 size = side.x != 0 ? Vec2(kArmLength, width) : Vec2(width, kArmLength);
        // An arm runs from the slab's middle to 1.2, while the cell ends at 1, so the arms of two
        // joined cells overlap.
        mesh.At(Vec3(side.x, 0, side.y) * kArmLength / 2.0f).Extrude(render::Rectangle(size), height, kBevel);
    }
}

/// Slabs with an inlay in the shadow colour, one for each set of sides.
std::vector<Template> CellPieces(std::string_view name, const std::vector<Sides>& types, float height, float inlayWidth,
                                 const render::MaterialPtr& material) {
    constexpr float kWidth = 1.8f;
    constexpr float kInlayRise = 0.01f;
    std::vector<Template> pieces;
    for (const Sides& sides : types) {
        MeshBuilder mesh;
        AddSlab(mesh, sides, kWidth, height);
        // The inlay rises 0.01 above the slab, because two tops at the same height would flicker
        // through each other.
        AddSlab(mesh.Paint(kBlack), sides, inlayWidth, height + kInlayRise);
        pieces.push_back(PieceTemplate(fmt::format("{}{}", name, pieces.size()), mesh.Build(), material));
    }
    return pieces;
}

/// The wall stands on the outward side of its path.
render::MeshPtr Wall(const render::Path& path) {
    constexpr float kBevel = 0.14f;
    // Runs from the outer foot over the top to the inner foot, which lies on the path itself. Both
    // feet are black and so take the shadow colour.
    const render::Profile profile{{kWallThickness, 0, kBlack},
                                  {kWallThickness, kWallHeight - kBevel},
                                  {kWallThickness - kBevel, kWallHeight},
                                  {kBevel, kWallHeight},
                                  {0, kWallHeight - kBevel},
                                  {0, 0, kBlack}};
    return MeshBuilder().Sweep(path, profile).Build();
}

/// A corner reaches one unit along +x and +z; the edge is one unit long.
std::vector<Template> BorderPieces() {
    const Vec2 origin(0, 0);
    // Comes in from the north with the wall on its west side, turns at the origin and leaves to
    // the east with the wall on its south side. That keeps the wall out of the free cell, which is
    // to the north-east at yaw 0.
    render::Path outer = render::ArcPath(origin, 180, 270, 6);
    outer.insert(outer.begin(), {kNorth, kWest});
    outer.push_back({kEast, kSouth});

    const render::MaterialPtr material = PieceMaterial(kWallColor);
    // The order is that of kOuterCorner, kInnerCorner and kStraightEdge. The edge must stay one
    // unit long, because CreateBorder passes the wanted length as its scale.
    return {PieceTemplate("OuterCorner", Wall(outer), material),
            PieceTemplate("InnerCorner", Wall({{kEast, kNorth}, {origin, kNorth + kEast}, {kNorth, kEast}}), material),
            PieceTemplate("Edge", Wall({{origin, kSouth}, {kEast, kSouth}}), material)};
}

}  // namespace

LevelManager& AddLevelManager() {
    const Sides all{kNorth, kEast, kSouth, kWest};
    SceneObject& object = SceneObject::Create("Preview");
    auto& manager = object.AddComponent<LevelManager>();
    manager.gridBase = object.AddChild("Grid").AddComponent<render::MeshRenderer>(
        MeshBuilder().Quad({1, 1}).Build(), PaintedCopy(*render::Material::Opaque("PreviewGrid"), kFloorColor));
    // Its colours are not seen on the holes, as CreateHole gives each one a copy painted from the
    // palette.
    manager.holeMaterial = PieceMaterial({});
    // The sides are those of the yaw 0 cases in CheckTypeHole, type by type. A change to one needs
    // the same change to the other.
    manager.moduleHole = CellPieces("Hole", {{}, {kWest}, {kNorth, kWest}, {kEast, kWest}, {kNorth, kEast, kWest}, all},
                                    kHoleHeight, 1.3f, manager.holeMaterial);
    manager.moduleBorder = BorderPieces();
    // These follow GetDataPosition instead, where the opposite pair comes before the adjoining
    // one.
    manager.moduleBorderRewards =
        CellPieces("AdBorder", {{}, {kNorth}, {kNorth, kSouth}, {kNorth, kEast}, {kNorth, kEast, kSouth}, all},
                   kAdHeight, 0.5f, PieceMaterial(kAdColor));
    return manager;
}

render::MeshPtr BrickMesh() {
    return MeshBuilder()
        .Extrude(render::RoundCorners(render::Rectangle({1.6f, 1.6f}), 0.35f, 4), 0.8f, 0.18f, 3)
        .Build();
}

// Each call makes a separate copy, so painting one brick leaves the others as they are.
render::MaterialPtr PieceMaterial(const ColorID& color) {
    return PaintedCopy(*render::Material::Opaque("PreviewPiece"), color);
}

}  // namespace PreviewStandaloneScripts
