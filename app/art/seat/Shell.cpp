/*
 * Lays a cross-section around the edge of any set of cells, using four quarter-cell meshes. The
 * constructor sweeps the profile along each kind of path once. OverCell then looks at three
 * neighbours of each quarter to choose a mesh and its turn, and Over repeats that for all cells
 * and moves the parts into place. Seams close because every path meets the quarter's borders at
 * right angles with the same profile.
 */
#include "app/art/seat/Shell.h"

namespace app::art {
namespace {

using render::Path;
using render::Profile;

// Must stay larger than the deepest inset of a profile: at -0.6 the corner still has a radius of
// 0.06, but beyond -0.66 it would turn inside out.
constexpr float kCornerRadius = 0.66f;
constexpr int kOuterCornerSegments = 5;
constexpr int kInnerCornerSegments = 3;

/// Moves a path so that an offset of 0 lies `radius` out from it.
Path Widened(Path path, float radius) {
    for (render::PathPoint& point : path) point.position = point.At(radius);
    return path;
}

Path OuterCornerPath() {
    // The arc is centred on (0.34, 0.34) and ends at (1, 0.34) and (0.34, 1). The added points
    // carry it straight on to the borders at (1, 0) and (0, 1).
    Path path = Widened(render::ArcPath(Vec2(1 - kCornerRadius), 0, 90, kOuterCornerSegments), kCornerRadius);
    path.insert(path.begin(), {{1, 0}, {1, 0}});
    path.push_back({{0, 1}, {0, 1}});
    return path;
}

Path InnerCornerPath() {
    Path path = render::ArcPath({1, 1}, 270, 180, kInnerCornerSegments);
    // All the points lie at (1, 1), the corner of the missing cell, and their directions are
    // flipped to face it. An offset of -0.3 therefore gives an arc from (1, 0.7) to (0.7, 1).
    for (render::PathPoint& point : path) point.outward = -point.outward;
    return path;
}

/// `floor` is the quarter's own border, anticlockwise from the path's end to its start.
MeshPtr MakeQuarter(const Path& path, std::vector<Vec2> floor, const Profile& profile, Shell::Middle middle) {
    MeshBuilder mesh;
    mesh.Sweep(path, profile);
    if (middle == Shell::Middle::Closed) {
        // Adding the path's points at the last offset closes the border where the swept surface
        // ends, so the face meets it exactly.
        for (const render::PathPoint& point : path) floor.push_back(point.At(profile.back().offset));
        mesh.Paint(profile.back().color).Polygon(floor, profile.back().y);
    }
    return mesh.Build();
}

}  // namespace

// An open shell has nothing to draw in a quarter surrounded by cells, so _inside is null then. For
// a closed one it is the whole square, with an empty path and no sweep.
Shell::Shell(const Profile& profile, Middle middle)
    : _outerCorner(MakeQuarter(OuterCornerPath(), {{0, 0}}, profile, middle)),
      _innerCorner(MakeQuarter(InnerCornerPath(), {{0, 1}, {0, 0}, {1, 0}}, profile, middle)),
      _edge(MakeQuarter({{{1, 1}, {0, 1}}, {{0, 1}, {0, 1}}}, {{0, 0}, {1, 0}}, profile, middle)),
      _inside(middle == Middle::Closed ? MakeQuarter({}, {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, profile, middle) : nullptr) {
}

std::vector<MeshPart> Shell::Over(const Footprint& footprint) const {
    std::vector<MeshPart> parts;
    for (const Vec2i& cell : footprint.Cells()) {
        for (MeshPart& part : OverCell(footprint, cell)) {
            // The move to the cell goes on the left so that it is applied after the quarter's own
            // turn.
            part.offset = Placed(AtHeight(Footprint::CenterOf(cell), 0)) * *part.offset;
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

std::vector<MeshPart> Shell::OverCell(const Footprint& footprint, Vec2i cell) const {
    std::vector<MeshPart> parts;
    Vec2i right{1, 0};
    Vec2i ahead{0, 1};
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const bool continuesRight = footprint.Covers(cell + right);
        const bool continuesAhead = footprint.Covers(cell + ahead);
        MeshPart part{_outerCorner, {}, Placed({}, yaw)};
        if (continuesRight && continuesAhead) {
            // With both neighbours covered, the diagonal cell decides between a full quarter and
            // one with a notch at its corner.
            part.mesh = footprint.Covers(cell + right + ahead) ? _inside : _innerCorner;
        } else if (continuesRight || continuesAhead) {
            part.mesh = _edge;
            // The edge mesh has its outside at +z, but here the open side is +x. The extra turn
            // sends (x, z) to (z, 1 - x), which moves that side over and keeps the quarter within
            // 0 to 1.
            if (continuesAhead) part.offset = *part.offset * Placed({0, 0, 1}, 90);
        }
        if (part.mesh) parts.push_back(std::move(part));
        // Turns both directions along with the yaw: (1, 0) and (0, 1) become (0, -1) and (1, 0).
        right = -std::exchange(ahead, right);
    }
    return parts;
}

}  // namespace app::art
