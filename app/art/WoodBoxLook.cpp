/*
 * Models a wooden crate to fit a number of cells and puts a plate with a hammer and a count on its
 * lid. MakeCrate works from the bottom up: a dark sheet, the planks over it, then the frame that
 * hides their ends, and last the steel corners. The crate and the plate are separate objects, so
 * that the plate can have its own scale and its Upright component.
 */
#include "app/art/WoodBoxLook.h"

#include "app/art/Props.h"
#include "app/art/kit/ContactShadow.h"
#include "app/art/kit/Upright.h"

namespace app::art {
namespace {

constexpr Color kGap = Fixed(0x5E3415);
constexpr Color kFrame = Fixed(0xB06D2E);
constexpr std::array kPlanks{Fixed(0xE9AE62), Fixed(0xDD9C4F), Fixed(0xF0BB72)};
constexpr float kLidHeight = 0.85f;
constexpr float kFrameWidth = 0.26f;
constexpr int kPlanksPerCell = 4;

MeshPtr MakeCrate(Vec2i cells) {
    // A cell is 2 units wide, and 0.07 is left free on each side: 2 by 1 cells give 3.86 by 1.86,
    // and 3.34 by 1.34 inside the frame. Both counts must be at least 1.
    const Vec2 size = Vec2(cells) * 2.0f - 0.14f;
    const Vec2 inside = size - 2 * kFrameWidth;
    MeshBuilder crate;
    crate.Paint(kGap).Polygon(render::Rectangle(inside), kLidHeight);

    // One plank fewer makes up for the frame, so the width hardly changes with the size: 1.34 / 3
    // = 0.45 for one row, 3.34 / 7 = 0.48 for two.
    const int planks = cells.y * kPlanksPerCell - 1;
    const float plankWidth = inside.y / static_cast<float>(planks);
    for (int plank = 0; plank < planks; ++plank) {
        crate.At({0, kLidHeight, (static_cast<float>(plank) + 0.5f) * plankWidth - inside.y / 2})
            .Paint(kPlanks[static_cast<std::size_t>(plank) % kPlanks.size()])
            .Extrude(render::Rectangle({inside.x + 0.1f, plankWidth - 0.04f}), 0.06f, 0.03f, 1);
    }

    const std::vector<Vec2> edge = render::RoundCorners(render::Rectangle(size), 0.45f, 3);
    // The builder still stands at the last plank, so At({}) takes it back to the origin first.
    crate.At({}).Paint(kWhite).Sweep(render::PolygonPath(edge), {{0, 0, kGap},
                                                                 {0, kLidHeight + 0.1f, kFrame},
                                                                 {-0.07f, kLidHeight + 0.2f, kFrame},
                                                                 {0.04f - kFrameWidth, kLidHeight + 0.2f, kFrame},
                                                                 {-0.02f - kFrameWidth, kLidHeight, kGap}});
    for (const Vec2& corner : render::Rectangle(size - 0.5f)) {
        crate.At({corner.x, kLidHeight, corner.y}).Paint(kSteel).RoundedBox({0.46f, 0.26f, 0.46f}, 0.14f, 1);
        crate.Paint(kDarkSteel).Lathe({{0.08f, 0.26f}, {0, 0.31f}}, 6);
    }
    return crate.Build();
}

MeshPtr MakePlate() {
    return MeshBuilder()
        .Paint(kGap)
        .RoundedBox({1.5f, 0.1f, 1}, 0.36f)
        .Paint(Fixed(0xFFF3D6))
        .RoundedBox({1.38f, 0.16f, 0.88f}, 0.3f)
        .Build();
}

std::vector<Vec2> CellCenters(Vec2i cells) {
    std::vector<Vec2> centers;
    // Centres lie 2 apart and even out around zero: three cells in a row give -2, 0 and 2, two
    // give -1 and 1.
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) centers.emplace_back(2 * x + 1 - cells.x, 2 * y + 1 - cells.y);
    }
    return centers;
}

}  // namespace

ui::Text& AddWoodBoxLook(SceneObject& root, Vec2i cells) {
    const render::MaterialPtr wood = PropMaterial(Darkens::WithMap);
    AddModel(root, "Crate", MakeCrate(cells), wood).Object().AddComponent<ContactShadow>(CellCenters(cells));

    // The frame's top is at kLidHeight + 0.2, so the plate clears it by 0.02.
    SceneObject& plate = AddModel(root, "Plate", Shared<MakePlate>(), wood, {0, kLidHeight + 0.22f, 0}).Object();
    plate.SetLocalScale(1.2f);
    plate.AddComponent<Upright>();
    SceneObject& icon = AddJoint(plate, "Icon", {-0.3f, 0.17f, -0.03f}, {0, -25, 0});
    icon.SetLocalScale(0.7f);
    AddHammer(icon, Darkens::WithMap);
    ui::Text& count = AddLabel(plate, {0.3f, 0.2f, 0}, 0.72f, 0.66f);
    count.color = kGap.WithAlpha(1);
    count.outline = {};
    return count;
}

}  // namespace app::art
