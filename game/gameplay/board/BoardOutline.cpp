/*
 * Builds the wall from the vertices at which the outline turns. Trace cleans the list of holes,
 * collects those vertices, classifies each by the four cells around it, and lays a straight piece
 * from each corner towards the next. GetDataPosition reads a cell's four side neighbours through
 * the same kind of bit pattern.
 */
#include "game/gameplay/board/BoardOutline.h"

#include <algorithm>
#include <array>

#include "game/gameplay/board/BoardGrid.h"

namespace Corvane::Quarrow::Scripts::BoardOutline {
namespace {

using BoardGrid::kCellSize;

/// From a vertex to its cells, and from a cell to its vertices: upper left, upper right, lower left, lower right.
constexpr std::array<Vec2i, 4> kDiagonals{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
// Ordinary corners have yaws from -90 to 180. A diagonal vertex gets 270 or 360, which turn a
// piece just as -90 and 0 do but can be told apart.
constexpr int kFirstDiagonalYaw = 270;

bool Contains(Positions list, Vec2i position) {
    return std::ranges::find(list, position) != list.end();
}

/// A bit for each of `offsets` at which `isSet` holds, the first offset in the highest bit.
template <class IsSet>
unsigned BitsAround(Vec2i position, const std::array<Vec2i, 4>& offsets, IsSet isSet) {
    unsigned bits = 0;
    for (const Vec2i& offset : offsets) bits = bits << 1 | (isSet(position + offset) ? 1 : 0);
    return bits;
}

/// The way along the edge that leaves a corner, as the yaw that turns +x onto it.
int EdgeYaw(Corner corner) {
    // An outer corner at yaw 0 leads along +x. An inner corner at yaw 0 has its one blocked cell
    // at the upper right, so its edge goes up, at yaw -90.
    return corner.type == PieceType::InnerCorner ? corner.yaw - 90 : corner.yaw;
}

Vec2i DirectionOf(int yaw) {
    constexpr std::array<Vec2i, 4> kByQuarterTurn{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
    // The added 4 keeps the index from going negative: -90 gives -1, then 3, which is (0, 1).
    return kByQuarterTurn.at((yaw / 90 % 4 + 4) % 4);
}

std::vector<Vec2i> RealHoles(Vec2i gridSize, Positions holes) {
    std::vector<Vec2i> real;
    for (const Vec2i& hole : holes) {
        // A hole listed twice would undo its own corners in CalculateBorderCorners, so duplicates
        // are dropped here.
        if (BoardGrid::IsCell(hole, gridSize) && !Contains(real, hole)) real.push_back(hole);
    }
    return real;
}

void AddEdge(std::vector<Piece>& pieces, Corner corner, Vec2i vertex, Positions corners) {
    const std::optional<Edge> edge = FindNextCorner(corner, vertex, corners);
    // Corners 2 units apart have length 0 between them: the corner pieces meet and no straight
    // piece is needed.
    if (edge && edge->length >= 1) {
        pieces.push_back({PieceType::Straight, vertex + edge->direction, EdgeYaw(corner), edge->length});
    }
}

}  // namespace

std::vector<Piece> Trace(Vec2i gridSize, Positions holes) {
    const std::vector<Vec2i> realHoles = RealHoles(gridSize, holes);
    const std::vector<Vec2i> corners = CalculateBorderCorners(gridSize, realHoles);
    std::vector<Piece> pieces;
    for (const Vec2i& vertex : corners) {
        const Corner corner = CheckTypeCorner(vertex, gridSize, realHoles);
        // Two walls touch at a diagonal vertex, so it gets a second piece half a turn round, such
        // as 270 and 90, and each piece has its own edge.
        const Corner opposite{corner.type, corner.yaw - 180};
        const bool isDiagonal = corner.yaw >= kFirstDiagonalYaw;

        pieces.push_back({corner.type, vertex, corner.yaw});
        if (isDiagonal) pieces.push_back({opposite.type, vertex, opposite.yaw});
        AddEdge(pieces, corner, vertex, corners);
        if (isDiagonal) AddEdge(pieces, opposite, vertex, corners);
    }
    return pieces;
}

// Starts from the four corners of the full rectangle. Holes at (2, 2) and (4, 2) share the
// vertices (3, 1) and (3, 3): the first hole adds them and the second removes them, as the outline
// runs straight there. The holes must be cells of the board without duplicates.
std::vector<Vec2i> CalculateBorderCorners(Vec2i gridSize, Positions holes) {
    std::vector<Vec2i> corners{{-1, -1}, {gridSize.x - 1, -1}, {-1, gridSize.y - 1}, gridSize - 1};
    // Each hole turns the outline at those of its vertices where it ran straight, and straightens it at the others.
    for (const Vec2i& hole : holes) {
        for (const Vec2i& diagonal : kDiagonals) {
            const Vec2i vertex = hole + diagonal;
            if (!Contains(corners, vertex)) {
                // Safe to append here, since the loops run over the holes and diagonals and not
                // over this list.
                corners.push_back(vertex);
            } else if (!IsDiagonalCorner(vertex, gridSize, holes)) {
                // Holes at (2, 2) and (4, 4) share only (3, 3), where the wall still turns on both
                // sides, so a diagonal vertex stays. The test looks at the full list of holes, not
                // just those handled so far.
                std::erase(corners, vertex);
            }
        }
    }
    return corners;
}

bool IsDiagonalCorner(Vec2i vertex, Vec2i gridSize, Positions holes) {
    return CheckTypeCorner(vertex, gridSize, holes).yaw >= kFirstDiagonalYaw;
}

Corner CheckTypeCorner(Vec2i vertex, Vec2i gridSize, Positions holes) {
    const auto isFree = [&](Vec2i cell) { return BoardGrid::IsCell(cell, gridSize) && !Contains(holes, cell); };
    // One free cell makes an outer corner, three an inner one, and two that face each other
    // diagonally a marked inner one. At (-1, -1) on a board without holes only the upper right
    // cell is free, which gives 0b0100.
    switch (BitsAround(vertex, kDiagonals, isFree)) {
        case 0b0100: return {PieceType::OuterCorner, 0};
        case 0b0001: return {PieceType::OuterCorner, 90};
        case 0b0010: return {PieceType::OuterCorner, 180};
        case 0b1000: return {PieceType::OuterCorner, -90};
        case 0b1011: return {PieceType::InnerCorner, 0};
        case 0b1110: return {PieceType::InnerCorner, 90};
        case 0b1101: return {PieceType::InnerCorner, 180};
        case 0b0111: return {PieceType::InnerCorner, -90};
        case 0b0110: return {PieceType::InnerCorner, 270};
        case 0b1001: return {PieceType::InnerCorner, 360};
        // No free cell, four, or two side by side: the outline does not turn here.
        default: return {PieceType::Straight, 0};
    }
}

std::optional<Edge> FindNextCorner(Corner corner, Vec2i vertex, Positions corners) {
    if (corner.type == PieceType::Straight) return std::nullopt;
    const Vec2i direction = DirectionOf(EdgeYaw(corner));
    std::optional<Edge> nearest;
    for (const Vec2i& candidate : corners) {
        const Vec2i toCandidate = candidate - vertex;
        const int distance = toCandidate.x * direction.x + toCandidate.y * direction.y;
        // The second test drops corners that are ahead but off the line of the edge.
        const bool isAhead = distance > 0 && toCandidate == direction * distance;
        // The corner pieces take one unit at either end. On a side of 6 the corners at -1 and 5
        // are 6 apart, which leaves 4.
        const int length = distance - kCellSize;
        if (isAhead && (!nearest || length < nearest->length)) nearest = Edge{candidate, length, direction};
    }
    return nearest;
}

CellShape GetDataPosition(Vec2i position, Positions cells) {
    constexpr std::array<Vec2i, 4> kLeftRightUpDown{{{-kCellSize, 0}, {kCellSize, 0}, {0, kCellSize}, {0, -kCellSize}}};
    // The bits stand for left, right, up and down. A single neighbour above gives 0b0010, an end
    // at yaw 0. The position itself need not be in the list.
    switch (BitsAround(position, kLeftRightUpDown, [&](Vec2i cell) { return Contains(cells, cell); })) {
        case 0b0010: return {CellKind::End, 0};
        case 0b0100: return {CellKind::End, 90};
        case 0b0001: return {CellKind::End, 180};
        case 0b1000: return {CellKind::End, -90};
        case 0b0011: return {CellKind::Straight, 0};
        case 0b1100: return {CellKind::Straight, 90};
        case 0b0110: return {CellKind::Bend, 0};
        case 0b0101: return {CellKind::Bend, 90};
        case 0b1001: return {CellKind::Bend, 180};
        case 0b1010: return {CellKind::Bend, -90};
        case 0b0111: return {CellKind::Junction, 0};
        case 0b1101: return {CellKind::Junction, 90};
        case 0b1011: return {CellKind::Junction, 180};
        case 0b1110: return {CellKind::Junction, -90};
        case 0b1111: return {CellKind::Crossing, 0};
        default: return {CellKind::Single, 0};
    }
}

}  // namespace Corvane::Quarrow::Scripts::BoardOutline
