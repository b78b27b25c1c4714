/*
 * Works out from a point's surroundings which piece belongs there and how it is turned. The four
 * places around the point become four bits, and the tables switch on the resulting number. The
 * border takes two steps: CalculateBorderCorners collects the points where the outline turns, and
 * FindNextCorner goes from one of them to the nearest one in the direction that its piece gives.
 * The functions keep no state, so a caller must pass the same board and obstacles to both steps.
 */
#include "tools/art/preview/PieceRules.h"

#include <algorithm>
#include <array>
#include <optional>

namespace PreviewStandaloneScripts {
namespace {

constexpr int kCellSize = 2;

/// Four places around a point. Those of them that are taken make a set of bits, which indexes a table of pieces.
using Around = std::array<Vec2i, 4>;

// Bit i stands for offset i of kSides, so the two orders must stay alike: kE is 2, which is bit 1,
// and offset 1 points to +x.
enum Side { kN = 1, kE = 2, kS = 4, kW = 8, kAllSides = 15 };
const Around kSides{{{0, kCellSize}, {kCellSize, 0}, {0, -kCellSize}, {-kCellSize, 0}}};

// Tied to the order of kQuarters in the same way. The offsets are one unit because a corner lies
// between cells: (1, 1) touches (0, 2), (2, 2), (0, 0) and (2, 0).
enum Quarter { kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8, kAllQuarters = 15 };
const Around kQuarters{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

bool Contains(Cells cells, Vec2i cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

template <class Test>
int BitsAround(Vec2i point, const Around& offsets, Test isTaken) {
    int bits = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i) bits |= isTaken(point + offsets[i]) ? 1 << i : 0;
    return bits;
}

int JoinedSides(Vec2i cell, Cells others) {
    return BitsAround(cell, kSides, [&](Vec2i neighbour) { return Contains(others, neighbour); });
}

// A cell off the board counts as taken, so the board's rim gets a wall just as an obstacle does.
// On an empty board, (-1, -1) has only (0, 0) free, which gives kTopRight.
int FreeQuarters(Vec2i corner, int width, int height, Cells obstacles) {
    return BitsAround(corner, kQuarters, [&](Vec2i cell) {
        return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height && !Contains(obstacles, cell);
    });
}

// The outline is followed with the free cells on its left. The last return of each type covers the
// yaws not named: right for an outer corner at 0, up for an inner one at 0 or 360. A straight edge
// has no direction.
Vec2i EdgeDirection(int type, int yaw) {
    const Vec2i up(0, 1);
    const Vec2i right(1, 0);
    if (type == kOuterCorner) {
        if (yaw == -90) return up;
        if (yaw == 180) return -right;
        return yaw == 90 ? -up : right;
    }
    if (type != kInnerCorner) return {0, 0};
    if (yaw == 90) return right;
    if (yaw == 180) return -up;
    return yaw == 270 || yaw == -90 ? -right : up;
}

}  // namespace

Vec2i CenteredPosition(Vec2i gridPosition, Vec2i gridSize) {
    // On a board 6 wide the cells 0, 2 and 4 land at -2, 0 and 2.
    return gridPosition - gridSize / 2 + 1;
}

// Switches the four points of each obstacle on or off, so that a point shared by two adjoining
// obstacles drops out again. An obstacle at (0, 0) removes the board's corner (-1, -1) and adds
// (-1, 1), (1, 1) and (1, -1). An obstacle must be listed once, as a second time would undo the
// first.
std::vector<Vec2i> CalculateBorderCorners(int width, int height, Cells obstacles) {
    std::vector<Vec2i> corners{{-1, -1}, {width - 1, -1}, {-1, height - 1}, {width - 1, height - 1}};
    for (const Vec2i& obstacle : obstacles) {
        for (const Vec2i& quarter : kQuarters) {
            const Vec2i point = obstacle + quarter;
            if (!Contains(corners, point)) {
                corners.push_back(point);
            } else if (!IsDiagonalCorner(point, width, height, obstacles)) {
                std::erase(corners, point);
            }
        }
    }
    return corners;
}

bool IsDiagonalCorner(Vec2i corner, int width, int height, Cells obstacles) {
    const int free = FreeQuarters(corner, width, height, obstacles);
    return free == (kTopLeft | kBottomRight) || free == (kTopRight | kBottomLeft);
}

Piece CheckTypeCorner(Vec2i corner, int width, int height, Cells obstacles) {
    switch (FreeQuarters(corner, width, height, obstacles)) {
        case kTopLeft: return {kOuterCorner, -90};
        case kTopRight: return {kOuterCorner, 0};
        case kBottomRight: return {kOuterCorner, 90};
        case kBottomLeft: return {kOuterCorner, 180};
        case kAllQuarters - kTopRight: return {kInnerCorner, 0};
        case kAllQuarters - kBottomRight: return {kInnerCorner, 90};
        case kAllQuarters - kBottomLeft: return {kInnerCorner, 180};
        case kAllQuarters - kTopLeft: return {kInnerCorner, -90};
        // 270 and 360 turn a piece just as -90 and 0 do; the added full turn is only the mark of a
        // diagonal.
        case kTopRight | kBottomLeft: return {kInnerCorner, 270};
        case kTopLeft | kBottomRight: return {kInnerCorner, 360};
        default: return {kStraightEdge, 0};
    }
}

Edge FindNextCorner(int typeCorner, int rotateCorner, Vec2i corner, Cells corners) {
    const Vec2i direction = EdgeDirection(typeCorner, rotateCorner);
    std::optional<int> nearest;
    for (const Vec2i& other : corners) {
        const int distance = (other.x - corner.x) * direction.x + (other.y - corner.y) * direction.y;
        // The last test drops corners off the line. A direction of zero gives distance 0, so then
        // no corner lies ahead.
        const bool liesAhead = distance > 0 && distance % kCellSize == 0 && other == corner + direction * distance;
        if (liesAhead) nearest = std::min(distance, nearest.value_or(distance));
    }
    const int distance = nearest.value_or(0);
    // From (-1, -1) to the right with the next corner at (5, -1), the distance is 6 and the length
    // 4. With no corner ahead the length is -2, and CreateBorder lays no edge.
    return {corner + direction * distance, distance - kCellSize, direction};
}

// Type 1 joins one side, 2 two adjoining sides, 3 two opposite ones, 4 three, 5 all four, and 0
// none. The yaw turns the template's sides onto the joined ones: type 1 is built facing west, and
// 90 turns that to north.
Piece CheckTypeHole(Vec2i hole, Cells holes) {
    switch (JoinedSides(hole, holes)) {
        case kW: return {1, 0};
        case kN: return {1, 90};
        case kE: return {1, 180};
        case kS: return {1, -90};
        case kN | kW: return {2, 0};
        case kN | kE: return {2, 90};
        case kE | kS: return {2, 180};
        case kW | kS: return {2, -90};
        case kE | kW: return {3, 0};
        case kN | kS: return {3, 90};
        case kAllSides - kS: return {4, 0};
        case kAllSides - kW: return {4, 90};
        case kAllSides - kN: return {4, 180};
        case kAllSides - kE: return {4, -90};
        case kAllSides: return {5, 0};
        default: return {};
    }
}

// Here type 2 is the opposite pair and 3 the adjoining one, and type 1 is built facing north.
Piece GetDataPosition(Vec2i position, Cells neighbours) {
    switch (JoinedSides(position, neighbours)) {
        case kN: return {1, 0};
        case kE: return {1, 90};
        case kS: return {1, 180};
        case kW: return {1, -90};
        case kN | kS: return {2, 0};
        case kE | kW: return {2, 90};
        case kN | kE: return {3, 0};
        case kE | kS: return {3, 90};
        case kW | kS: return {3, 180};
        case kN | kW: return {3, -90};
        case kAllSides - kW: return {4, 0};
        case kAllSides - kN: return {4, 90};
        case kAllSides - kE: return {4, 180};
        case kAllSides - kS: return {4, -90};
        case kAllSides: return {5, 0};
        default: return {};
    }
}

}  // namespace PreviewStandaloneScripts
