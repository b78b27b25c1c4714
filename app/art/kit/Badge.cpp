/*
 * Makes a round count plate and keeps it at the top left cell of its piece. Visibility is checked
 * in each LateUpdate, the place just when the parent's rotation has changed.
 */
#include "app/art/kit/Badge.h"

#include <algorithm>

namespace app::art {
namespace {

constexpr float kRadius = 0.47f;
constexpr float kFontSize = 0.6f;

MeshPtr MakePlate() {
    constexpr int kSegments = 16;
    constexpr float kFace = kRadius - 0.075f;
    return MeshBuilder()
        .Paint(kSnow)
        .Lathe({{kRadius, -0.05f}, {kRadius - 0.02f, 0.05f}, {kFace, 0.06f}}, kSegments)
        .Paint(Dyed())
        .Lathe({{kFace, 0.06f, Dyed(0.85f)}, {0, 0.08f, Dyed()}}, kSegments)
        .Build();
}

}  // namespace

void Badge::LateUpdate() {
    const Vec3 scale(hiddenBy && hiddenBy->IsActiveSelf() ? 0 : size);
    if (scale != Object().LocalScale()) Object().SetLocalScale(scale);

    const Quat turn = Object().Parent()->Rotation();
    // _placedFor starts empty, so the first call gets past this and places the badge.
    if (std::exchange(_placedFor, turn) == turn) return;
    const auto inWorld = [turn](Vec2 center) { return turn * Vec3(center.x, 0, center.y); };
    // The smallest pair has the largest z, then the smallest x. Rounding keeps the cells of one
    // row equal after a turn. There must be at least one cell.
    const Vec2 corner = std::ranges::min(_cellCenters, {}, [&](Vec2 center) {
        return std::pair(-RoundToInt(inWorld(center).z), RoundToInt(inWorld(center).x));
    });
    Object().SetLocalPosition(glm::conjugate(turn) * (inWorld(corner) + fromCellCenter));
}

Badge& AddBadge(SceneObject& parent, std::span<const Vec2> cellCenters, render::MaterialPtr material) {
    SceneObject& plate = AddModel(parent, "CountPanel", Shared<MakePlate>(), std::move(material)).Object();
    Badge& badge = plate.AddComponent<Badge>(cellCenters);
    badge.text = AddLabel(plate, {0, 0.12f, 0}, kFontSize, 2 * kRadius);
    return badge;
}

}  // namespace app::art
