/*
 * Turns yes-or-no figures into sets of board cells. Trace walks a rectangle, describes each cell
 * to a stencil by its distances from the edges and the middle, and gathers the cells the stencil
 * accepts. The stencils listed by Outlines mark holes in the floor, those listed by
 * SettlerPatterns mark where settlers stand. A figure built from side and end distances alone
 * survives both a mirror and a half turn; one that asks for y or fromTop may keep just the mirror,
 * and one that asks for OnRisingDiagonal relies on the half turn.
 */
#include "contentgen/levels/generator/Stencils.h"

#include <algorithm>

namespace contentgen::levels {
namespace {

/// Bottom left and top right, or the other two: what a half turn maps onto itself and a mirror does not.
bool OnRisingDiagonal(const Spot& s) {
    // An odd size has a middle line that belongs to neither half: on a board 7 wide, column 3
    // gives 6 < 7 and counts as left. A half turn leaves that column in place but swaps top and
    // bottom, so the answer changes there, and a figure must stay off such a line to remain
    // symmetric.
    return (2 * s.x < s.width) == (2 * s.y < s.height);
}

bool AtCorner(const Spot& s) {
    return s.fromSide + s.fromEnd == 0;
}

// clang-format off
bool Tray(const Spot& s) { return s.variant > 0 && AtCorner(s); }
bool Octagon(const Spot& s) { return s.fromSide + s.fromEnd < 2; }
bool Cross(const Spot& s) { return s.fromSide < (s.width > 7 ? 2 : 1) && s.fromEnd < 2; }
// An odd height has one middle row and loses 4 cells on each side; an even height has two and
// loses 6.
bool Hourglass(const Spot& s) { return s.fromSide + s.fromWaist < 2; }
// The hole is 2 cells tall on an even height and 3 on an odd one, so it stays centred on both.
bool Ring(const Spot& s) { return (s.fromSpine == 0 && s.fromWaist <= s.height % 2) || Tray(s); }
bool Pillars(const Spot& s) { return s.fromSide == (s.width > 6 ? 2 : 1) && s.fromEnd == 2; }
bool Islands(const Spot& s) { return (s.fromSpine == 0 && s.fromEnd == 2) || Tray(s); }
// The opening is 2 cells wide on a board of 6, which leaves walls of 2 cells; the wider limit
// would shrink those walls to 1.
bool TwoRooms(const Spot& s) { return s.fromWaist == 0 && s.fromSpine > (s.width == 6 ? 0 : 1); }
bool TwoDoors(const Spot& s) { return (s.y == s.height / 2 && s.fromSide > 1) || Tray(s); }
bool ThreeRooms(const Spot& s) { return s.fromEnd == 2 + s.height / 10 && s.fromSide < s.width / 4; }
bool Spine(const Spot& s) { return s.fromSpine == 0 && s.fromEnd > 2; }
bool Horseshoe(const Spot& s) { return (s.fromSpine == 0 && s.fromTop < 3) || (AtCorner(s) && s.y == 0); }
bool Arch(const Spot& s) { return (s.fromSpine == 0 && s.y < 2) || s.fromSide + s.fromTop < 2; }
bool Butterfly(const Spot& s) { return (s.fromSpine == 0 && s.fromEnd < 2) || (s.fromSide + s.fromWaist == 0 && s.variant > 0); }
bool Mushroom(const Spot& s) { return (s.fromSide == 0 && s.y < s.height / 2) || AtCorner(s); }
bool Bottle(const Spot& s) { return s.fromSide < 2 && s.fromTop < 3 - s.fromSide; }
// At width 8 the bottom corners lose steps of 3, 2 and 1 cells. The product is 0 at either side or
// in the middle, so the top row loses its corners and a notch.
bool Heart(const Spot& s) { return s.fromSide + s.y < s.width / 2 - 1 || (s.fromTop == 0 && s.fromSide * s.fromSpine == 0); }
bool House(const Spot& s) { return s.fromSide + s.fromTop < s.width / 2 - 1; }
bool Castle(const Spot& s) { return (s.fromTop == 0 && s.fromSide == 2) || (s.y == 0 && s.fromSpine == 0); }
bool Shield(const Spot& s) { return s.fromSide + s.y < 2 || (s.fromTop == 0 && s.fromSide > 1); }
bool Clover(const Spot& s) { return s.fromSide + s.fromWaist == 0 || s.fromEnd + s.fromSpine == 0; }
// On a board 6 wide, column 2 is already one of the two middle columns, so the eyes move out to
// column 1 to stay apart.
bool Mask(const Spot& s) { return (s.fromTop == 2 && s.fromSide == 2 - (s.width == 6)) || s.fromSide + s.y < 2; }
bool Rocket(const Spot& s) { return s.fromSide + s.fromTop < 2 || (s.fromSide == 0 && s.y > 2) || (s.y == 0 && s.fromSide > 1); }
bool Serpent(const Spot& s) { return OnRisingDiagonal(s) && s.fromEnd == 2 + s.height / 9 && s.fromSide < 3; }
bool Stairs(const Spot& s) { return OnRisingDiagonal(s) && s.fromSide + s.fromEnd < 3; }
bool Offset(const Spot& s) { return !OnRisingDiagonal(s) && s.fromSide < 2 && s.fromEnd < 2 + s.height / 9; }
// One pair of opposite corners loses 3 cells upright and the other pair 2 cells across.
bool Pinwheel(const Spot& s) { return OnRisingDiagonal(s) ? s.fromSide == 0 && s.fromEnd < 3 : s.fromEnd == 0 && s.fromSide < 2; }

// The margins from side and end are 2 and 1 for variant 0, 1 and 2 for variant 1, and 1 and 3 for
// variant 2.
bool Core(const Spot& s) { return s.fromSide >= 1 + (s.variant == 0) && s.fromEnd >= 1 + (s.variant > 0) + s.variant / 2; }
// Variant 0 closes the ring; the others leave the bottom row open between the sides.
bool Rim(const Spot& s) { return s.fromSide == 0 || (s.fromEnd == 0 && (s.variant == 0 || s.fromTop == 0)); }
bool Crown(const Spot& s) { return s.fromTop < 3 + s.variant; }
bool Ends(const Spot& s) { return s.fromEnd < 2 + s.variant / 2; }
bool Flanks(const Spot& s) { return s.fromSide < 2 && s.fromEnd >= s.variant; }
bool Belt(const Spot& s) { return s.fromWaist < 2 + s.variant / 2; }
bool Aisle(const Spot& s) { return s.fromSpine < 2 && s.fromEnd >= s.variant; }
bool Bands(const Spot& s) { return (s.fromEnd + s.variant) % 3 == 0; }
bool Terraces(const Spot& s) { return (s.fromTop + s.variant) % 5 < 2; }
bool Stripes(const Spot& s) { return (s.fromSide + s.variant) % 3 == 0; }
bool Diamond(const Spot& s) { return s.fromSpine + s.fromWaist < 3 + s.variant / 2; }
bool Corners(const Spot& s) { return s.fromSide + s.fromEnd < 3 + s.variant / 2; }
bool Crossroads(const Spot& s) { return s.fromSpine == 0 || s.fromWaist == 0; }
bool Quilt(const Spot& s) { return (s.fromSide / 2 + s.fromEnd / 2 + s.variant) % 2 == 0; }
bool Moat(const Spot& s) { return std::min(s.fromSide, s.fromEnd - s.variant / 2) == 1; }
bool Chevrons(const Spot& s) { return (s.fromTop + s.fromSide + 2 * s.variant) % 5 < 2; }
// Each column takes two cells, at fromWaist equal to fromSpine and one more, so that the arms join
// edge to edge and not just at corners.
bool Saltire(const Spot& s) { return s.fromSpine - s.fromWaist == 0 || s.fromWaist - s.fromSpine == 1; }
bool Pyramid(const Spot& s) { return s.y + s.fromSpine < 4 + s.variant; }
// The last two conditions drop the middle line of an odd size, where OnRisingDiagonal does not
// survive a half turn.
bool Quarters(const Spot& s) { return OnRisingDiagonal(s) == (s.variant == 0) && s.fromWaist >= s.height % 2 && s.fromSpine >= s.width % 2; }
// clang-format on

}  // namespace

std::span<const Stencil> Outlines() {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<Stencil, 27> kOutlines{
        Tray,       Octagon, Cross,     Hourglass, Ring,      Pillars,  Islands, TwoRooms, TwoDoors,
        ThreeRooms, Spine,   Horseshoe, Arch,      Butterfly, Mushroom, Bottle,  Heart,    House,
        Castle,     Shield,  Clover,    Mask,      Rocket,    Serpent,  Stairs,  Offset,   Pinwheel};
    return kOutlines;
}

std::span<const Stencil> SettlerPatterns() {
    // Generate draws pattern numbers below this list's size, so adding or removing an entry can
    // change the level a seed yields.
    static constexpr std::array<Stencil, 19> kPatterns{Core,  Rim,      Crown,   Ends,    Flanks,  Belt,       Aisle,
                                                       Bands, Terraces, Stripes, Diamond, Corners, Crossroads, Quilt,
                                                       Moat,  Chevrons, Saltire, Pyramid, Quarters};
    return kPatterns;
}

// The stencil sees coordinates that start at 0 within the area; the area's own position is added
// only to the cells returned. An area without width or height gives an empty set.
CellSet Trace(Stencil stencil, CellRect area, int variant) {
    CellSet cells;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const int fromSide = std::min(x, area.width - 1 - x);
            const int fromEnd = std::min(y, area.height - 1 - y);
            // Halving rounds down, so the middle is 0 for odd and even sizes alike: 7 wide gives 0
            // in column 3 alone, 6 wide in columns 2 and 3.
            const Spot spot{.x = x,
                            .y = y,
                            .width = area.width,
                            .height = area.height,
                            .fromSide = fromSide,
                            .fromEnd = fromEnd,
                            .fromTop = area.height - 1 - y,
                            .fromSpine = (area.width - 1) / 2 - fromSide,
                            .fromWaist = (area.height - 1) / 2 - fromEnd,
                            .variant = variant};
            if (stencil(spot)) cells |= CellSet::Of(CellAt(area.x + x, area.y + y));
        }
    }
    return cells;
}

}  // namespace contentgen::levels
