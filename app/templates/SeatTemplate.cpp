/*
 * Assembles seats, barriers and nail connectors as scene objects under a root that the caller
 * supplies. For a seat, one list of cells decides the settler count, the sound pitch, the
 * colliders, the nails and the look, so all of them agree about its shape. BuildSeat adds the Seat
 * component first, because the helpers store what they make in its fields. The parts that the art
 * code returns are then wired into the same component.
 */
#include "app/templates/SeatTemplate.h"

#include <algorithm>
#include <array>

#include "app/art/SeatLook.h"
#include "app/templates/Colliders.h"
#include "game/gameplay/board/BoardGrid.h"
#include "game/gameplay/seats/GizmoSphereDrawer.h"
#include "game/gameplay/seats/Seat.h"

namespace app {
namespace {

using physics::Shape;

/// A carried seat is a little smaller than its cells and has no sharp corners, so that it slips into a gap of its own
/// width. With corners cut by 0.2 or less it catches.
constexpr float kCarriedHalfCell = 0.93f;
constexpr float kCarriedCornerCut = 0.35f;

// Measured from a cell's centre. It is shorter than the carried half cell of 0.93, so a nail stays
// inside its own cell.
constexpr float kNailReach = 0.8f;
constexpr std::array<Vec2i, 4> kSides{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

/// Larger seats sound lower.
constexpr float kSingleCellPitch = 1.12f;
// Applies from the second cell on: three cells give 1.12 - 2 * 0.05 = 1.02.
constexpr float kPitchPerCell = -0.05f;

Vec2 CenterOf(Vec2i cell) {
    return Vec2(cell * BoardGrid::kCellSize);
}

// Gives the seat two solids on the same layer, with one shape per cell in each: full boxes for
// rest and trimmed octagons for dragging. The dragging one starts inactive, so a new seat blocks
// with its full cells.
void AddColliders(Seat& seat, std::span<const Vec2i> cells) {
    std::vector<Shape> resting;
    std::vector<Shape> carried;
    for (const Vec2i& cell : cells) {
        resting.push_back(Shape::Box(CenterOf(cell), Vec2(kHalfCell)));
        carried.push_back(Shape::Octagon(CenterOf(cell), kCarriedHalfCell, kCarriedCornerCut));
    }
    seat.staticCollider = AddSolid(seat.Object(), "StaticCollider", std::move(resting), BoardLayers::kBrick);
    seat.draggingCollider = AddSolid(seat.Object(), "DraggingCollider", std::move(carried), BoardLayers::kBrick);
    seat.draggingCollider->SetActive(false);
}

/// One in the middle of each outer edge.
void AddNails(Seat& seat, std::span<const Vec2i> cells) {
    SceneObject& nails = seat.Object().AddChild("Nails");
    for (const Vec2i& cell : cells) {
        for (const Vec2i& side : kSides) {
            // A side shared with another cell of the seat is an inner edge. Two cells in a row
            // lose one side each and so get six nails, not eight.
            if (std::ranges::count(cells, cell + side) > 0) continue;
            const Vec2 point = CenterOf(cell) + Vec2(side) * kNailReach;
            SceneObject& nail = nails.AddChild(fmt::format("Nail{}", nails.ChildCount()));
            nail.SetLocalPosition({point.x, 0, point.y});
            nail.AddComponent<GizmoSphereDrawer>();
            seat.seatNails.emplace_back(nail);
        }
    }
}

}  // namespace

void BuildSeat(SceneObject& root, std::span<const Vec2i> cells) {
    root.AddComponent<physics::Rigidbody>();
    auto& seat = root.AddComponent<Seat>();
    seat.defaultSettlerCount = static_cast<int>(cells.size());
    seat.sfxPitch = kSingleCellPitch + kPitchPerCell * static_cast<float>(cells.size() - 1);
    AddColliders(seat, cells);
    seat.GatherSubBlocks();
    AddNails(seat, cells);

    const art::SeatLook look = art::AddSeatLook(root, cells);
    seat.seatModel = look.model;
    seat.outline = look.outline;
    seat.settlerCountText = look.countText;
    seat.settlerCountPanel = look.countPanel;
    seat.capTransforms = look.caps;
    seat.seatMechanicVisual = look.mechanicVisual;
    seat.center = root.AddChild("Center");
    seat.center->SetLocalPosition(look.center);
}

void BuildBarrier(SceneObject& root) {
    art::AddBarrierLook(root);
    // Box takes half sizes, so the fence is 1.6 wide and reaches from z = 0.82 to z = 0.97.
    AddSolid(root, "Collider", {Shape::Box({0, 0.895f}, {0.8f, 0.075f})}, BoardLayers::kBarrier);
}

void BuildNailConnector(SceneObject& root) {
    art::AddConnectorLook(root);
}

}  // namespace app
