#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Works out the wall around a board and its holes. Vertices lie between cells, at odd grid positions.
namespace BoardOutline {

using Positions = std::span<const Vec2i>;

/// Also the order of the board's border templates.
enum class PieceType { OuterCorner, InnerCorner, Straight };

struct Corner {
    PieceType type;
    /// 270 and 360 mark the vertices at which two cells touch diagonally.
    int yaw;

    bool operator==(const Corner&) const = default;
};

struct Edge {
    Vec2i nextCorner;
    /// Of the straight piece that fits between the two corner pieces.
    int length;
    Vec2i direction;
};

struct Piece {
    PieceType type;
    Vec2i position;
    int yaw;
    int length = 1;

    bool operator==(const Piece&) const = default;
};

/// Every piece of the wall. Holes that are no cells of the board, or are listed again, count for nothing.
std::vector<Piece> Trace(Vec2i gridSize, Positions holes);

/// The vertices at which the outline turns.
std::vector<Vec2i> CalculateBorderCorners(Vec2i gridSize, Positions holes);
bool IsDiagonalCorner(Vec2i vertex, Vec2i gridSize, Positions holes);
Corner CheckTypeCorner(Vec2i vertex, Vec2i gridSize, Positions holes);

/// Follows the outline from a corner, with the floor on the left. Empty when no corner lies that way.
std::optional<Edge> FindNextCorner(Corner corner, Vec2i vertex, Positions corners);

enum class CellKind { Single, End, Straight, Bend, Junction, Crossing };

struct CellShape {
    CellKind kind;
    int yaw;

    bool operator==(const CellShape&) const = default;
};

/// How a cell joins those of its four neighbours that are in `cells`.
CellShape GetDataPosition(Vec2i position, Positions cells);

}  // namespace BoardOutline

}  // namespace Corvane::Quarrow::Scripts
