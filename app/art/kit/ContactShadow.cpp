#include "app/art/kit/ContactShadow.h"

#include "app/art/kit/Materials.h"
#include "app/art/kit/Modelling.h"
#include "engine/render/DrawList.h"

namespace app::art {
namespace {

// The shadow shader's variants.
constexpr float kRound = 1;
constexpr float kSquare = 2;

constexpr float kStrength = 0.3f;
constexpr float kFloorHeight = 0.02f;

/// Half a cell plus half the soft edge, so that the edges of neighbours fade into each other.
constexpr float kCellReach = 1.2f;

}  // namespace

ContactShadow::ContactShadow(Vec2 radii)
    : _patches{Placed({0, kFloorHeight, 0}, 0, {radii.x, 1, radii.y})}, _shape(kRound) {}

ContactShadow::ContactShadow(std::span<const Vec2> cellCenters) : _shape(kSquare) {
    for (const Vec2& center : cellCenters) {
        _patches.push_back(Placed({center.x, kFloorHeight, center.y}, 0, Vec3(kCellReach)));
    }
}

void ContactShadow::Submit(render::DrawList& list) const {
    if (Object().Position().y < -kFloorHeight) return;
    list.UseMaterial(*ShadowMaterial());
    for (const Mat4& patch : _patches) {
        list.Add(*UnitQuad(), Object().LocalToWorld() * patch, kWhite.WithAlpha(kStrength), _shape);
    }
}

}  // namespace app::art
