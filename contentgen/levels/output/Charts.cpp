/*
 * Draws levels as SVG, either as a sheet of small boards or as a plot of difficulty. A board is
 * drawn in units of one cell inside a frame that scales and places it, while cards, axes and
 * labels are in pixels. Later shapes cover earlier ones, so the order of the drawing calls decides
 * what can be seen.
 */
#include "contentgen/levels/output/Charts.h"

#include "contentgen/levels/output/Svg.h"
#include "engine/image/ImageFiles.h"

namespace contentgen::levels {
namespace {

using engine::Vec2;

// Indexed by colour, in the order of `kColorNames`.
constexpr std::array<std::string_view, kColorCount> kPaint{"#F1E4C8", "#EE3B4B", "#FFD12E", "#2F63E8", "#FF8624",
                                                           "#9045E0", "#FF86C8", "#12A35A", "#45CFF5", "#A6E22E"};
constexpr std::array<std::string_view, 3> kHardnessPaint{"#3F4FB0", "#B23347", "#6A2BA8"};
constexpr std::array<std::string_view, 3> kHardnessNames{"Normal", "Hard", "Super Hard"};
constexpr std::string_view kInk = "#1B2050", kWhite = "#FFFFFF", kTile = "#C9D1F2", kGrid = "#E1E4F2";
constexpr std::string_view kStone = "#8A8F9C", kWood = "#A86B32", kIce = "#DDF8FF", kMetal = "#4A5070";

std::string_view PaintOf(Hardness hardness) {
    return kHardnessPaint.at(static_cast<int>(hardness));
}

/// Boards are drawn in cells, with north up.
Vec2 At(Cell cell) {
    return {ColumnOf(cell), -RowOf(cell)};
}

Vec2 Toward(Side side) {
    // Cell (1, 1) has a neighbour on each side within the grid, which a cell at the corner would
    // not. North comes out as (0, -1), because y grows downwards in the picture.
    const Cell middle = CellAt(1, 1);
    return At(middle + StepToward(side)) - At(middle);
}

/// The cells as one rounded shape; a `size` of 1 reaches their edges.
void DrawBlob(Svg& svg, CellSet cells, float size, std::string_view paint) {
    // A cell is in `withEast` if its eastern neighbour belongs to the shape too. Each such pair
    // gets one box across both cells, centred between them, so no seam shows.
    const CellSet withEast = cells & cells.Shifted(-1), withNorth = cells & cells.Shifted(-kRowStride);
    const auto cover = [&](CellSet corners, Vec2 reach) {
        for (Cell cell : corners) svg.Box(At(cell) + Vec2(reach.x, -reach.y) / 2.0f, reach + size, 0.2f, paint);
    };
    cover(cells - withEast - withNorth, {0, 0});
    cover(withEast, {1, 0});
    cover(withNorth, {0, 1});
    // Boxes over pairs leave a hole in the middle of a two by two block, 0.6 cells wide at a size
    // of 0.4. One box over all four cells closes it.
    cover(withEast & withEast.Shifted(-kRowStride), {1, 1});
}

void DrawBadge(Svg& svg, Vec2 at, int number, std::string_view paint, std::string_view ink) {
    svg.Dot(at, 0.38f, paint, kWhite);
    // Three digits need the smaller type to stay inside the dot.
    svg.Number(at, number < 100 ? 0.34f : 0.26f, number, ink);
}

void DrawSeatMarks(Svg& svg, const SeatPiece& seat, const Puzzle& puzzle) {
    for (Side side : kSides) {
        // For a unit vector along an axis, swapping the coordinates gives one at right angles to
        // it.
        const Vec2 out = Toward(side), along(out.y, out.x);
        // Leaves the cells with no cell of the same seat beyond them on this side, so marks appear
        // on outer edges alone.
        for (Cell cell : seat.cells - seat.cells.Shifted(-StepToward(side))) {
            const Vec2 edge = At(cell) + out * 0.42f;
            if (seat.IsFenced(side)) svg.Line(edge - along * 0.35f, edge + along * 0.35f, 0.2f, kWood);
            if (seat.axis != Axis::Free && seat.SlidesToward(side))
                for (float wing : {-0.2f, 0.2f}) svg.Line(edge, edge - out * 0.2f + along * wing, 0.12f, kWhite);
            // The bar runs from 0.27 to 0.72 cells off the centre and so crosses the border at 0.5
            // into the partner.
            if (seat.partner != kNone && puzzle.seats[seat.partner].cells.Has(cell + StepToward(side)))
                svg.Line(edge - out * 0.15f, edge + out * 0.3f, 0.3f, kWhite);
        }
    }
    const Vec2 badge = At(seat.cells.First());
    // There is room for one badge, so ice goes before a bomb and a bomb before a lock. The first
    // two show their own number in place of the capacity.
    if (seat.ice > 0)
        DrawBadge(svg, badge, seat.ice, kIce, kInk);
    else if (seat.bombSeconds > 0)
        DrawBadge(svg, badge, seat.bombSeconds, "#000000", kWhite);
    else if (seat.lockColor != kNone)
        DrawBadge(svg, badge, seat.capacity, kPaint[seat.lockColor], kInk);
    else
        svg.Number(badge, 0.36f, seat.capacity, kWhite);
}

void DrawSeat(Svg& svg, const SeatPiece& seat) {
    DrawBlob(svg, seat.cells, 0.94f, seat.IsStone() ? kStone : kPaint[seat.FirstColor()]);
    // A stone has no colour, and `kNone` must not be used as an index into `kPaint` below.
    if (seat.IsStone()) return;
    // The outer ring is the colour to be filled first, and the seat's own colour shows inside it.
    if (seat.layerColor != kNone) DrawBlob(svg, seat.cells, 0.66f, kPaint[seat.color]);
    DrawBlob(svg, seat.cells, seat.layerColor != kNone ? 0.4f : 0.56f, kInk);
}

void DrawSettler(Svg& svg, const SettlerPiece& settler) {
    // Key, hammer and bomb share this spot at the upper right, and the one drawn last covers the
    // others.
    const Vec2 at = At(settler.cell), hand = at + Vec2(0.2f, -0.2f);
    svg.Dot(at, 0.37f, kPaint[settler.color], kInk);
    if (settler.keyColor != kNone) svg.Dot(hand, 0.22f, kPaint[settler.keyColor], kInk);
    if (settler.hasHammer) svg.Box(hand, {0.5f, 0.3f}, 0.05f, kWood);
    if (settler.bombSeconds > 0) svg.Dot(hand, 0.25f, "#000000", kWhite);
}

void DrawElevator(Svg& svg, const ElevatorPiece& elevator) {
    const Vec2 at = At(elevator.cell);
    // A corner radius of half the width turns the tube's box into a circle.
    svg.Box(at, Vec2(0.96f), elevator.isTube ? 0.48f : 0.1f, kMetal);
    svg.Dot(at, 0.32f, kPaint[elevator.queue.front()]);
    svg.Number(at, 0.34f, static_cast<int>(elevator.queue.size()), kInk);
}

void DrawBoard(Svg& svg, const Puzzle& puzzle, Vec2 center, float cellPixels) {
    const CellRect bounds = puzzle.floor.Bounds();
    // The midpoint between the centres of the corner cells. A floor of 5 by 7 cells from the
    // origin gives (2, -3), and the frame is shifted so that this point lands on `center`.
    const Vec2 middle = At(CellAt(bounds.x, bounds.y)) + Vec2(bounds.width - 1, 1 - bounds.height) / 2.0f;
    svg.BeginFrame(center - middle * cellPixels, cellPixels);
    // All the white boxes come before the first tile. They reach 0.15 cells beyond their cells as
    // a rim, and in a single pass would cover neighbouring tiles.
    for (Cell cell : puzzle.floor) svg.Box(At(cell), Vec2(1.3f), 0.25f, kWhite);
    for (Cell cell : puzzle.floor) svg.Box(At(cell), Vec2(0.96f), 0.08f, kTile);
    DrawBlob(svg, puzzle.woodBox, 0.94f, kWood);
    for (const SeatPiece& seat : puzzle.seats) DrawSeat(svg, seat);
    // A second pass, because the bar between a pair reaches onto the partner, which might
    // otherwise be painted over it.
    for (const SeatPiece& seat : puzzle.seats)
        if (!seat.IsStone()) DrawSeatMarks(svg, seat, puzzle);
    for (const ElevatorPiece& elevator : puzzle.elevators) DrawElevator(svg, elevator);
    for (const SettlerPiece& settler : puzzle.settlers) DrawSettler(svg, settler);
    svg.EndFrame();
}

constexpr engine::Vec2i kPlotSize{1280, 520};

// Level 100 with a difficulty of 40 lands on (660, 240).
Vec2 OnPlot(int number, float difficulty) {
    return {60 + 6 * number, 460 - 5.5f * difficulty};
}

void DrawAxes(Svg& svg) {
    for (int difficulty = 0; difficulty <= 70; difficulty += 10) {
        const Vec2 left = OnPlot(0, static_cast<float>(difficulty));
        svg.Line(left, {OnPlot(kLevelCount, 0).x, left.y}, 1, kGrid);
        svg.Text(left + Vec2(-10, 5), "end", std::to_string(difficulty));
    }
    for (int number = 0; number <= kLevelCount; number += 20)
        svg.Text(OnPlot(number, 0) + Vec2(0, 22), "middle", std::to_string(number));
    svg.Text(OnPlot(kLevelCount / 2, 0) + Vec2(0, 46), "middle", "Level (rings are made by hand)");
    svg.Text({24, 32}, "start", "Difficulty measured by the solver");
    for (std::size_t i = 0; i < kHardnessNames.size(); ++i) {
        const Vec2 key(900 + 120 * i, 27);
        svg.Dot(key, 5, kHardnessPaint[i]);
        svg.Text(key + Vec2(12, 5), "start", kHardnessNames[i]);
    }
}

}  // namespace

engine::Bitmap DrawContactSheet(std::span<const Level> levels) {
    constexpr int kColumns = 10;
    constexpr engine::Vec2i kCard{180, 250};
    // The number of rows is rounded up: 23 levels take 3 rows, which makes 1800 by 750 pixels.
    const engine::Vec2i size = kCard * engine::Vec2i(kColumns, (levels.size() + kColumns - 1) / kColumns);
    Svg svg(size, kInk);
    for (int i = 0; const Level& level : levels) {
        // The place on the sheet follows the order in `levels`, not `level.index`. The thirteenth
        // level has `i` 12, so column 2 and row 1, with its centre at (450, 375).
        const Vec2 center = (Vec2(i % kColumns, i / kColumns) + 0.5f) * Vec2(kCard);
        svg.Box(center, kCard - 4, 10, PaintOf(level.hardness));
        svg.Number(center - Vec2(0, 110), 12, level.index + 1, kWhite);
        DrawBoard(svg, level.puzzle, center + Vec2(0, 10), 19);
        ++i;
    }
    return engine::RasterizeSvg(svg.Finish(), size);
}

std::string DrawDifficultyPlot(std::span<const Level> levels) {
    Svg svg(kPlotSize, kWhite);
    DrawAxes(svg);
    for (const Level& level : levels) {
        const Vec2 top = OnPlot(level.index + 1, level.assessment.best.Difficulty());
        svg.Line(OnPlot(level.index + 1, 0), top, 1.5f, kTile);
        svg.Dot(top, 4, PaintOf(level.hardness));
        // The white dot inside the coloured one is what makes the ring.
        if (IsHandMade(level.index)) svg.Dot(top, 2, kWhite);
    }
    return svg.Finish();
}

}  // namespace contentgen::levels
