/*
 * Makes the small parts that go on a seat cell by cell: emblem discs and the shutters that close
 * its pits. The emblem functions append to a caller's part list, so the discs become part of the
 * caller's model. AddCaps makes separate objects instead, because each shutter has to be scaled on
 * its own.
 */
#include "app/art/seat/SeatPieces.h"

#include "app/art/kit/Materials.h"
#include "app/art/seat/Shell.h"

namespace app::art {
namespace {

// The plastic shader's variants.
constexpr float kOnRim = 1;
// Goes into a part's last field, next to the ground colour that the emblem is drawn on.
constexpr float kInPit = 2;

constexpr float kRimEmblemRadius = 0.135f;
constexpr float kPitEmblemRadius = 0.42f;
constexpr float kDecalLift = 0.006f;

// The corners start at 22.5 degrees so that flat sides face the axes. They lie 1 from the centre,
// which lets Emblem use a radius directly as the scale.
MeshPtr MakeEmblemDisc() {
    std::vector<Vec2> octagon;
    for (int corner = 0; corner < 8; ++corner)
        octagon.push_back(render::Direction(22.5f + 45 * static_cast<float>(corner)));
    return MeshBuilder().Polygon(octagon, 0).Build();
}

Shell MakeCap() {
    return {{{-0.24f, -0.03f, Dyed(0.8f)}, {-0.52f, -0.02f}}, Shell::Middle::Closed};
}

// The disc is lifted by kDecalLift so that it does not share a plane with the surface below and
// flicker.
MeshPart Emblem(Vec2 place, float height, float radius, Color ground, float variant) {
    return {
        Shared<MakeEmblemDisc>(), {}, Placed(AtHeight(place, height + kDecalLift), 0, Vec3(radius)), ground, variant};
}

}  // namespace

void AddRimEmblems(std::vector<MeshPart>& parts, const Footprint& footprint, float inset, float height) {
    for (const Vec2i& cell : footprint.Cells()) {
        for (const Vec2i& side : {Vec2i(1, 0), Vec2i(0, 1), Vec2i(-1, 0), Vec2i(0, -1)}) {
            // An edge shared with another cell is inside the piece and gets no emblem, so a piece
            // of two cells has 6, not 8.
            if (footprint.Covers(cell + side)) continue;
            const Vec2 place = Footprint::CenterOf(cell) + Vec2(side) * (1 - inset);
            parts.push_back(Emblem(place, height, kRimEmblemRadius, Dyed(), kOnRim));
        }
    }
}

void AddPitEmblems(std::vector<MeshPart>& parts, const Footprint& footprint, float height, Color floor) {
    for (const Vec2& center : footprint.CellCenters())
        parts.push_back(Emblem(center, height, kPitEmblemRadius, floor, kInPit));
}

std::vector<Ref<SceneObject>> AddCaps(SceneObject& parent, const Footprint& footprint, float height) {
    std::vector<Ref<SceneObject>> caps;
    for (const Vec2i& cell : footprint.Cells()) {
        // OverCell keeps the mesh about the cell's own centre, so the shutter opens and closes
        // around that line.
        SceneObject& cap = AddModel(parent, "Cap", SharedModel(Shared<MakeCap>().OverCell(footprint, cell)),
                                    PropMaterial(Darkens::WithSeats))
                               .Object();
        cap.SetLocalPosition(AtHeight(Footprint::CenterOf(cell), height));
        // A z scale of 0 folds the shutter flat, which is its open state. The returned list
        // follows the order of Cells().
        cap.SetLocalScale({1, 1, 0});
        caps.emplace_back(cap);
    }
    return caps;
}

}  // namespace app::art
