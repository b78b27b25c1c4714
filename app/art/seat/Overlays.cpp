/*
 * Builds the art that can lie over a seat, one inactive object for each mechanic, and hands each
 * to the seat's SeatMechanicVisual. The footprint decides the shape: shells follow its edge,
 * arrows follow its longest rows, and the lock, bombs and ice number sit at its heart. Meshes are
 * made once through Shared and combined through SharedModel, so seats of the same shape reuse
 * them. AddOverlays is the way in, and it fills the visual's fields from the helpers above it.
 */
#include "app/art/seat/Overlays.h"

#include "app/art/Props.h"
#include "app/art/kit/Materials.h"
#include "app/art/kit/Upright.h"
#include "app/art/seat/SeatPieces.h"
#include "app/art/seat/Shell.h"
#include "engine/animation/Animator.h"

namespace app::art {
namespace {

// The layer, ice and stone all top out above kRimHeight, 0.55, so each covers the rim. The layer's
// height also places its emblems, its caps and the whole lock.
constexpr float kLayerHeight = 0.7f;
constexpr float kIceHeight = 0.85f;
constexpr float kStoneHeight = 0.76f;
constexpr Color kStone = Fixed(0x9CA1B4);
constexpr Color kIceNumberOutline = Fixed(0x1668C9);
constexpr float kArrowHeadLength = 0.42f;

render::MaterialPtr Plastic() {
    return PropMaterial(Darkens::WithSeats);
}

// The object is switched off before its component is added, so the component arrives on an object
// that is already inactive.
template <class Overlay>
Overlay& AddOverlay(SceneObject& parent, std::string name, Vec3 position = {}) {
    SceneObject& object = AddJoint(parent, std::move(name), position);
    object.SetActive(false);
    return object.AddComponent<Overlay>();
}

/// Points along +x from its base.
MeshPtr MakeArrowHead() {
    // The tip lies 0.5 out before its corner is rounded, 0.08 more than kArrowHeadLength, which
    // makes up for some of what the rounding takes off.
    const std::array<Vec2, 3> corners{{{kArrowHeadLength + 0.08f, 0}, {0, 0.42f}, {0, -0.42f}}};
    return MeshBuilder().Paint(kSnow).Extrude(render::RoundCorners(corners, 0.14f, 2), 0.14f, 0.03f, 1).Build();
}

/// One unit long.
MeshPtr MakeArrowShaft() {
    const render::Profile section{{0.13f, 0}, {0.1f, 0.135f}, {-0.1f, 0.135f}, {-0.13f, 0}};
    return MeshBuilder().Paint(kSnow).Sweep({{{0.5f, 0}, {0, 1}}, {{-0.5f, 0}, {0, 1}}}, section).Build();
}

SceneObject& AddArrow(SceneObject& overlay, std::string name, Footprint::Run run, float yaw) {
    // A run of 3 cells is 6 units long, so its edge is 3 from the middle. `reach` is then 2.16,
    // and the unrounded tip at 2.66 stops 0.34 short of that edge.
    const float reach = static_cast<float>(run.cells) - 0.42f - kArrowHeadLength;
    // The shaft is scaled from its unit length to 2 * reach + 0.1, so each end runs 0.05 into its
    // arrow head and leaves no gap. Only x is scaled, which keeps the thickness the same for every
    // run.
    const render::Model model = SharedModel({{Shared<MakeArrowShaft>(), {}, Placed({}, 0, {2 * reach + 0.1f, 1, 1})},
                                             {Shared<MakeArrowHead>(), {}, Placed({reach, 0, 0})},
                                             {Shared<MakeArrowHead>(), {}, Placed({-reach, 0, 0}, 180)}});
    SceneObject& arrow = AddModel(overlay, std::move(name), model, Plastic()).Object();
    arrow.SetLocalPosition(AtHeight(run.center, kRimHeight - 0.1f));
    arrow.SetLocalRotation(FromYaw(yaw));
    arrow.SetActive(false);
    return arrow;
}

// The arrows are inactive as well as the overlay that holds them, so switching on the overlay does
// not by itself show either one. An arrow looks the same from both ends, so the 90 degree turn
// could go either way.
SeatPointerVisual& AddPointer(SceneObject& parent, const Footprint& footprint) {
    auto& pointer = AddOverlay<SeatPointerVisual>(parent, "Pointer");
    pointer.pointerX = AddArrow(pointer.Object(), "PointerX", footprint.LongestRun({1, 0}), 0);
    pointer.pointerZ = AddArrow(pointer.Object(), "PointerZ", footprint.LongestRun({0, 1}), 90);
    return pointer;
}

/// It covers the outer half of the rim, so the seat's own colour shows inside it.
Shell MakeLayer() {
    // The points run from the outer foot, over the level top between -0.08 and -0.25, and down to
    // the rim on the inside. The last one ends at kRimHeight, and the open middle leaves the pit
    // visible.
    return {{{-0.01f, 0, Dyed(0.62f)},
             {-0.015f, 0.54f, Dyed(0.92f)},
             {-0.08f, kLayerHeight},
             {-0.25f, kLayerHeight},
             {-0.29f, 0.62f, Dyed(0.8f)},
             {-0.31f, kRimHeight, Dyed(0.35f)}},
            Shell::Middle::Open};
}

SeatLayerVisual& AddLayer(SceneObject& parent, const Footprint& footprint) {
    auto& layer = AddOverlay<SeatLayerVisual>(parent, "Layer");
    std::vector<MeshPart> shell = Shared<MakeLayer>().Over(footprint);
    // The inset of 0.165 is halfway between 0.08 and 0.25, so the emblems are centred on the
    // layer's level top. They are added before SharedModel so that shell and emblems form one
    // model.
    AddRimEmblems(shell, footprint, 0.165f, kLayerHeight);
    layer.Object().AddComponent<MeshRenderer>(SharedModel(shell), Plastic());
    layer.capTransforms = AddCaps(layer.Object(), footprint, kLayerHeight);
    return layer;
}

/// A vertex's alpha is its frost, which is thinnest over the rim so that the seat's colour can be read.
Shell MakeIceBlock() {
    // The closed middle is painted with the last point's colour, so the frost of 0.93 fills
    // everything inside the -0.55 line.
    return {{{0.01f, 0},
             {0, kIceHeight - 0.12f},
             {-0.09f, kIceHeight, kWhite.WithAlpha(0.75f)},
             {-0.17f, kIceHeight, kWhite.WithAlpha(0.2f)},
             {-0.36f, kIceHeight, kWhite.WithAlpha(0.24f)},
             {-0.55f, kIceHeight, kWhite.WithAlpha(0.93f)}},
            Shell::Middle::Closed};
}

SeatIceVisual& AddIce(SceneObject& parent, const Footprint& footprint) {
    auto& ice = AddOverlay<SeatIceVisual>(parent, "Ice");
    ice.Object().AddComponent<MeshRenderer>(SharedModel(Shared<MakeIceBlock>().Over(footprint)), IceMaterial());
    // The number floats 0.1 above the ice. Its width of 1.6 keeps it within one cell, which is 2
    // wide, even when the heart is a single cell's centre.
    ice.freezingStepText =
        AddLabel(ice.Object(), AtHeight(footprint.Heart(), kIceHeight + 0.1f), 1.15f, 1.6f, kIceNumberOutline);
    return ice;
}

ui::Text& AddSeatBomb(SceneObject& overlay) {
    constexpr float kRadius = 0.6f;
    SceneObject& bomb = AddBomb(overlay, kRadius, Darkens::WithSeats);
    // Upright resets the bomb's local rotation whenever its world rotation is not zero, so a turn
    // set on the bomb itself will not last.
    bomb.AddComponent<Upright>();
    return AddBombLabel(overlay, kRadius);
}

/// Two chains that cross under the padlock and are bolted to the rim.
MeshPtr MakeChains() {
    constexpr float kLinkStep = 0.27f;
    const std::vector<Vec2> link = render::RoundCorners(render::Rectangle({0.32f, 0.18f}), 0.09f, 1);
    MeshBuilder chains;
    // Each turn of the loop lays one arm of the cross: links at 0.54 and 0.81 from the middle,
    // then a bolt at about 1.0. The yaw is negated because a positive yaw turns +x towards -z,
    // while Direction counts towards +z.
    for (const float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Vec2 along = render::Direction(degrees);
        chains.At(AtHeight(along * 2.0f * kLinkStep, 0), {0, -degrees, 0})
            .Paint(kSteel)
            .Wire(render::PolygonPath(link), 0, 0.05f, 4);
        // Tilted by 70 degrees against the link before it, so the two read as joined. The builder
        // keeps its paint, so this link is steel too.
        chains.At(AtHeight(along * 3.0f * kLinkStep, 0), {70, -degrees, 0})
            .Wire(render::PolygonPath(link), 0, 0.05f, 4);
        chains.At(AtHeight(along * 3.7f * kLinkStep, -0.1f))
            .Paint(kDarkSteel)
            .Lathe({{0.16f, 0}, {0.12f, 0.14f}, {0, 0.18f}}, 8);
    }
    return chains.Build();
}

MeshPtr MakePadlock() {
    // The arc's points all lie on its centre and differ only in direction; the offset of 0.29
    // given to Wire opens them into a bow. The two points added at the ends carry the legs
    // straight down to 0.2.
    render::Path shackle = render::ArcPath({0, 0.42f}, 0, 180, 7);
    shackle.insert(shackle.begin(), {{0, 0.2f}, {1, 0}});
    shackle.push_back({{0, 0.2f}, {-1, 0}});
    // The white box is 0.14 larger than the dyed one both ways, which leaves a white border of
    // 0.07 around the part that takes the material's colour.
    return MeshBuilder()
        .At({0, 0.2f, 0})
        .Paint(kSteel)
        .Wire(shackle, 0.29f, 0.09f, 6)
        .At({0, 0, -0.13f})
        .Paint(kSnow)
        .RoundedBox({1.14f, 0.2f, 0.96f}, 0.3f)
        .Paint(Dyed())
        .RoundedBox({1, 0.42f, 0.82f}, 0.25f)
        .Build();
}

// The origin is the heart at the layer's height, so everything below is placed relative to that
// point.
SeatLockVisual& AddLock(SceneObject& parent, const Footprint& footprint) {
    auto& lock = AddOverlay<SeatLockVisual>(parent, "Lock", AtHeight(footprint.Heart(), kLayerHeight));
    AddModel(lock.Object(), "Chains", Shared<MakeChains>(), Plastic());
    AddModel(lock.Object(), "Padlock", Shared<MakePadlock>(), Plastic());
    AddLabel(lock.Object(), {0, 0.46f, -0.14f}, 0.66f, 0.9f);

    // The group has its own switch, so showing the lock does not show the key.
    SceneObject& keyGroup = AddJoint(lock.Object(), "KeyGroup", {0, 0.5f, -0.1f});
    keyGroup.SetActive(false);
    keyGroup.AddComponent<animation::Animator>("Lock");
    AddKey(keyGroup, Darkens::WithSeats);
    return lock;
}

Shell MakeStoneBlock() {
    constexpr Color kFoot = Fixed(0x555A70);
    constexpr Color kEdge = Fixed(0x8A8FA4);
    // The last two points share one height, so the rim of the top runs level into the closed
    // middle and the cracks can lie flat on it.
    return {{{-0.02f, 0, kFoot}, {-0.03f, 0.56f, kEdge}, {-0.2f, kStoneHeight, kStone}, {-0.5f, kStoneHeight, kStone}},
            Shell::Middle::Closed};
}

/// The cracks and pits of one cell. A light copy of each crack, a little lower on the stone, makes it look cut in.
MeshPtr MakeCracks() {
    const std::vector<Vec2> crack{{-0.74f, 0.36f}, {-0.36f, 0.12f}, {-0.2f, 0.2f},  {0.02f, -0.14f}, {-0.1f, -0.58f},
                                  {0.14f, -0.14f}, {0.62f, -0.2f},  {0.1f, -0.04f}, {-0.17f, 0.33f}, {-0.36f, 0.23f}};
    MeshBuilder marks;
    // The light copy is shifted sideways and lies at 0.006, under the dark one at 0.012. The
    // different heights keep the two faces from flickering through each other.
    marks.At({0.025f, 0, -0.035f}).Paint(Fixed(0xC3C8D8)).Polygon(crack, 0.006f);
    marks.At({}).Paint(Fixed(0x4A4E66)).Polygon(crack, 0.012f);
    marks.Paint(Fixed(0x858AA0));
    // A pit's y is its radius, not its height; all pits lie 0.006 above the stone.
    for (const Vec3& pit : {Vec3(0.42f, 0.13f, 0.42f), Vec3(0.58f, 0.06f, 0.18f), Vec3(-0.48f, 0.09f, -0.4f)}) {
        marks.At({pit.x, 0.006f, pit.z}).Lathe({{pit.y, 0}, {0, 0}}, 6);
    }
    return marks.Build();
}

SeatStoneVisual& AddStone(SceneObject& parent, const Footprint& footprint) {
    // Each cell's cracks are turned 115 degrees further, so neighbours do not look alike although
    // they share a mesh. The farthest crack point is about 0.82 from the centre, so no turn
    // carries it out of its cell.
    constexpr float kTurnFromCellToCell = 115;
    std::vector<MeshPart> parts = Shared<MakeStoneBlock>().Over(footprint);
    float yaw = 0;
    for (const Vec2& center : footprint.CellCenters()) {
        parts.push_back({Shared<MakeCracks>(), {}, Placed(AtHeight(center, kStoneHeight), yaw)});
        yaw += kTurnFromCellToCell;
    }
    auto& stone = AddOverlay<SeatStoneVisual>(parent, "Stone");
    stone.Object().AddComponent<MeshRenderer>(SharedModel(parts), Plastic());
    return stone;
}

}  // namespace

Corvane::SeatMechanicVisual& AddOverlays(SceneObject& model, const Footprint& footprint) {
    SceneObject& holder = model.AddChild("Mechanics");
    auto& overlays = holder.AddComponent<Corvane::SeatMechanicVisual>();
    overlays.pointer = AddPointer(holder, footprint);
    overlays.layer = AddLayer(holder, footprint);
    overlays.frozen = AddIce(holder, footprint);
    overlays.lockVisual = AddLock(holder, footprint);
    overlays.stoneVisual = AddStone(holder, footprint);
    overlays.AddSeatBarrierVisual();

    // Both bombs use the same place, on the rim's level at the heart, while the pointer, layer,
    // ice and stone stay at the holder's origin because their parts are already in the piece's
    // units.
    const Vec3 bombPlace = AtHeight(footprint.Heart(), kRimHeight);
    overlays.timeBomb = AddOverlay<SeatTimeBombVisual>(holder, "TimeBomb", bombPlace);
    overlays.timeBomb->bombTimeText = AddSeatBomb(overlays.timeBomb->Object());
    overlays.stepBomb = AddOverlay<SeatStepBombVisual>(holder, "StepBomb", bombPlace);
    overlays.stepBomb->bombStepText = AddSeatBomb(overlays.stepBomb->Object());
    return overlays;
}

}  // namespace app::art
