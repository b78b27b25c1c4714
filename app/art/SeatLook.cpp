/*
 * Builds the meshes and scene objects that show a seat, a barrier's fence and a connector's clasp.
 * For a seat, the cells become one Footprint, and the profiles of the rim, the outline and the
 * bare hole are run over it, so that they keep to the same contour. The rim's object is the model:
 * outline, overlays, badge and caps hang below it, while the bare hole is its sibling under
 * `root`.
 */
#include "app/art/SeatLook.h"

#include "app/art/kit/Badge.h"
#include "app/art/kit/ContactShadow.h"
#include "app/art/kit/Materials.h"
#include "app/art/seat/BareHole.h"
#include "app/art/seat/Overlays.h"
#include "app/art/seat/SeatPieces.h"
#include "app/art/seat/Shell.h"

namespace app::art {
namespace {

constexpr float kPitFloorHeight = 0.04f;
constexpr Color kPitFloor{0.21f, 0.18f, 0.36f, 0.7f};
// Halfway across the flat top of the rim, whose edges lie at 0.15 and 0.38 in MakeRim: (0.15 +
// 0.38) / 2 = 0.265. Change them together, or the rim's emblems leave the middle.
constexpr float kRimMiddle = 0.265f;

// The profile climbs the outer side, crosses the flat top at kRimHeight and drops down the inner
// side to the pit floor, from 0.05 to 0.58 inside the contour.
Shell MakeRim() {
    return {{{-0.05f, 0, Dyed(0.62f)},
             {-0.06f, 0.38f, Dyed(0.92f)},
             {-0.15f, kRimHeight},
             {-0.38f, kRimHeight},
             {-0.45f, 0.44f, Dyed(0.8f)},
             {-0.46f, 0.4f, Dyed(0.5f)},
             {-0.58f, kPitFloorHeight, kPitFloor}},
            Shell::Middle::Closed};
}

Shell MakeOutline() {
    constexpr Color kGlowing{1.5f, 1.5f, 1.5f, 0};
    return {{{0.075f, 0.1f, kGlowing}, {0.07f, 0.36f, kGlowing}, {-0.08f, 0.38f, kGlowing}}, Shell::Middle::Open};
}

Shell MakeBareHole() {
    constexpr float kFlat = kPitFloorHeight;
    return {{{-0.2f, kFlat}, {-0.28f, kFlat}, {-0.34f, kFlat, kPitFloor}}, Shell::Middle::Closed};
}

void AddBareHole(SceneObject& root, MeshRenderer& model, const Footprint& footprint) {
    auto& bareHole = root.AddComponent<BareHole>();
    bareHole.model = model;
    bareHole.hole = AddModel(root, "Hole", SharedModel(Shared<MakeBareHole>().Over(footprint)), model.SharedMaterial());
    bareHole.hole->SetEnabled(false);
}

MeshPtr MakeFence() {
    constexpr float kEdge = 0.82f;
    constexpr float kRailHeight = 0.86f;
    constexpr float kStripeLength = 0.2f;
    MeshBuilder fence;
    // Stripe 0 is centred at 0.2 * -3 = -0.6 and stripe 6 at 0.6, so the rail runs from -0.7 to
    // 0.7. The posts at 0.74 have a radius of 0.23, begin at 0.51 and so swallow its ends.
    for (int stripe = 0; stripe < 7; ++stripe) {
        fence.At({kStripeLength * static_cast<float>(stripe - 3), kRailHeight, kEdge})
            .Paint(stripe % 2 == 0 ? kSnow : Dyed(0.85f))
            .Sweep({{{kStripeLength / 2, 0}, {0, 1}}, {{-kStripeLength / 2, 0}, {0, 1}}},
                   {{0.13f, -0.1f}, {0.08f, 0.06f}, {-0.08f, 0.06f}, {-0.13f, -0.1f}});
    }
    fence.At({0, kRailHeight - 0.2f, kEdge}).Paint(kNavy).Extrude(render::Rectangle({1.5f, 0.37f}), 0.08f, 0.02f, 1);
    for (const float x : {-0.74f, 0.74f}) {
        fence.At({x, 0, kEdge}).Paint(kNavy).Lathe({{0.23f, 0.4f}, {0.23f, 0.8f}, {0.17f, 0.86f}}, 10);
        fence.Paint(kSnow).Lathe({{0.18f, 0.84f}, {0.14f, 1}, {0, 1.06f}}, 10);
    }
    return fence.Build();
}

MeshPtr MakeClasp() {
    constexpr float kMiddle = -0.2f;
    MeshBuilder clasp;
    clasp.At({kMiddle, kRimHeight, 0}).Paint(Fixed(0x3B4266)).RoundedBox({1.16f, 0.14f, 0.66f}, 0.22f);
    clasp.Paint(kSteel).RoundedBox({1.06f, 0.28f, 0.56f}, 0.2f);
    // The rivets stand on top of the steel box, hence its height of 0.28 is added to the rim's.
    for (const float side : {-0.3f, 0.3f}) {
        clasp.At({kMiddle + side, kRimHeight + 0.28f, 0})
            .Paint(kDarkSteel)
            .Lathe({{0.12f, 0}, {0.08f, 0.06f}, {0, 0.08f}}, 8);
    }
    return clasp.Build();
}

}  // namespace

SeatLook AddSeatLook(SceneObject& root, std::span<const Vec2i> cells) {
    const Footprint footprint(cells);
    const render::MaterialPtr plastic = PropMaterial(Darkens::WithSeats);

    std::vector<MeshPart> rim = Shared<MakeRim>().Over(footprint);
    // The emblems join the rim's parts before SharedModel gets the list, so that rim and emblems
    // are drawn as one model.
    AddRimEmblems(rim, footprint, kRimMiddle, kRimHeight);
    AddPitEmblems(rim, footprint, kPitFloorHeight, kPitFloor);
    MeshRenderer& body = AddModel(root, "Model", SharedModel(rim), plastic);
    AddBareHole(root, body, footprint);
    SceneObject& model = body.Object();
    model.AddComponent<ContactShadow>(footprint.CellCenters());

    SceneObject& outline =
        AddModel(model, "Outline", SharedModel(Shared<MakeOutline>().Over(footprint)), plastic).Object();
    outline.SetActive(false);

    Corvane::SeatMechanicVisual& overlays = AddOverlays(model, footprint);
    Badge& badge = AddBadge(model, footprint.CellCenters(), plastic);
    // The badge shrinks to nothing while the stone overlay is active, so the overlays have to be
    // made before this.
    badge.hiddenBy = overlays.stoneVisual->Object();
    return {model,
            outline,
            badge.text,
            badge.Object(),
            AddCaps(model, footprint, kRimHeight),
            overlays,
            AtHeight(footprint.Heart(), 0)};
}

void AddBarrierLook(SceneObject& root) {
    root.AddComponent<MeshRenderer>(Shared<MakeFence>(), PropMaterial(Darkens::WithSeats));
}

void AddConnectorLook(SceneObject& root) {
    root.AddComponent<MeshRenderer>(Shared<MakeClasp>(), PropMaterial(Darkens::WithSeats));
}

}  // namespace app::art
