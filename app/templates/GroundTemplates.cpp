/*
 * Builds the floor's tile and the three border pieces around it. Dress gives each its renderer and
 * materials for the background's skins; the border pieces also get a collider, and the tile does
 * not.
 */
#include "app/templates/GroundTemplates.h"

#include "app/art/GroundLook.h"
#include "app/templates/Colliders.h"
#include "game/gameplay/board/Tile.h"

namespace app {
namespace {

using physics::Shape;

Shape Between(Vec2 min, Vec2 max) {
    // A box takes its centre and half its size: (0, -1) to (1, 0) gives (0.5, -0.5) and (0.5,
    // 0.5).
    return Shape::Box((min + max) / 2.0f, (max - min) / 2.0f);
}

void Dress(BackgroundSkin& skin, const art::GroundLook& look) {
    skin.renderers = {look.renderer};
    skin.materials = look.materials;
}

Template Border(std::string name, art::BorderPiece piece, std::vector<Shape> shapes) {
    // The shapes are moved into the template and copied for each collider, so one template can
    // build many pieces.
    return {std::move(name), [piece, shapes = std::move(shapes)](SceneObject& root) {
                Dress(root.AddComponent<BackgroundSkin>(), art::AddBorderLook(root, piece));
                root.AddComponent<physics::Collider>(shapes, kPieceHeight);
            }};
}

}  // namespace

void BuildTile(SceneObject& root) {
    const art::GroundLook look = art::AddTileLook(root);
    auto& tile = root.AddComponent<Tile>();
    Dress(tile, look);
    tile.tileRenderer = look.renderer;
}

std::vector<Template> BorderTemplates() {
    // The outer corner's two boxes form an L that overlaps in the lower left quarter and leaves
    // only the upper right one open. The inner corner fills just that quarter.
    return {
        Border("OuterCorner", art::BorderPiece::OuterCorner, {Between({-1, -1}, {1, 0}), Between({-1, -1}, {0, 1})}),
        Border("InnerCorner", art::BorderPiece::InnerCorner, {Between({0, 0}, {1, 1})}),
        Border("Straight", art::BorderPiece::Straight, {Between({0, -1}, {1, 0})})};
}

}  // namespace app
