#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "tools/art/Prelude.h"

/// Which template piece goes where, and how it is turned.
namespace PreviewStandaloneScripts {

using Cells = std::span<const Vec2i>;

/// An index into a list of templates, and a yaw in degrees.
struct Piece {
    int type = 0;
    int yaw = 0;

    bool operator==(const Piece&) const = default;
};

/// The types of the border's pieces. A point that is no corner has the type of the straight edge.
inline constexpr int kOuterCorner = 0;
inline constexpr int kInnerCorner = 1;
inline constexpr int kStraightEdge = 2;

/// The stretch of the outline that leaves a corner.
struct Edge {
    Vec2i nextCorner{};
    /// What the two corner pieces leave of it, in units.
    int length = 0;
    Vec2i direction{};

    bool operator==(const Edge&) const = default;
};

/// Where a grid position lies, seen from the middle of the board.
Vec2i CenteredPosition(Vec2i gridPosition, Vec2i gridSize);

/// The points where the outline of the free cells turns.
std::vector<Vec2i> CalculateBorderCorners(int width, int height, Cells obstacles);

/// Two free cells touch only at this point.
bool IsDiagonalCorner(Vec2i corner, int width, int height, Cells obstacles);

/// A yaw of 270 or more marks a diagonal corner, which takes a second piece turned halfway round.
Piece CheckTypeCorner(Vec2i corner, int width, int height, Cells obstacles);

/// With no corner ahead, which a closed outline always has, the edge ends where it began.
Edge FindNextCorner(int typeCorner, int rotateCorner, Vec2i corner, Cells corners);

/// The piece that joins up with the neighbours among `holes`.
Piece CheckTypeHole(Vec2i hole, Cells holes);

/// The same for a cell of an ad border, whose templates come in another order.
Piece GetDataPosition(Vec2i position, Cells neighbours);

}  // namespace PreviewStandaloneScripts
