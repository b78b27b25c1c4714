/*
 * Checks the pure grid arithmetic and the tracing of walls around a floor with holes, without a
 * scene. Cells lie two units apart on even coordinates and walls run on the odd lines between
 * them, which explains the -1 and 11 in the expected pieces. Beside worked examples, one test
 * compares the traced length with an independent count of floor edges over all hole patterns of a
 * small board.
 */
#include <gmock/gmock.h>

#include "game/gameplay/board/BoardGrid.h"
#include "game/gameplay/board/BoardOutline.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using BoardOutline::Piece;
using testing::ElementsAre;
using testing::IsSupersetOf;
using enum BoardOutline::PieceType;

TEST(BoardGrid, SnapsTiesToTheEvenCell) {
    struct Case {
        float x;
        int width;
        int snapped;
    };
    // A width of 12 has cell centres on odd numbers, a width of 14 on even ones. For x = 4 and
    // width 12 the index is (4 - 1) / 2 = 1.5, which rounds to the even 2 and gives 5.
    for (auto [x, width, snapped] : {Case{0, 12, 1}, Case{2, 12, 1}, Case{4, 12, 5}, Case{-5.2f, 12, -5},
                                     Case{1, 14, 0}, Case{3, 14, 4}, Case{-5.1f, 14, -6}}) {
        EXPECT_EQ(BoardGrid::SnapToCell(x, width), snapped) << "x = " << x;
    }
}

TEST(BoardOutline, APlainBoardHasFourCornersAndFourWalls) {
    EXPECT_THAT(
        BoardOutline::Trace({12, 8}, {}),
        ElementsAre(Piece{OuterCorner, {-1, -1}, 0}, Piece{Straight, {0, -1}, 0, 10}, Piece{OuterCorner, {11, -1}, -90},
                    Piece{Straight, {11, 0}, -90, 6}, Piece{OuterCorner, {-1, 7}, 90}, Piece{Straight, {-1, 6}, 90, 6},
                    Piece{OuterCorner, {11, 7}, 180}, Piece{Straight, {10, 7}, 180, 10}));
}

TEST(BoardOutline, HolesThatTouchDiagonallyShareADoubleCorner) {
    const std::vector<Vec2i> holes{{4, 4}, {6, 6}, {6, 8}};
    // Both holes own a corner at {5, 5}, told apart by their angles. The angle 360 is not reduced
    // to 0.
    EXPECT_THAT(BoardOutline::Trace({12, 12}, holes),
                IsSupersetOf({Piece{InnerCorner, {5, 5}, 360}, Piece{InnerCorner, {5, 5}, 180},
                              Piece{Straight, {5, 6}, 270, 2}}));
}

TEST(BoardOutline, EveryPatternOfHolesIsWalledExactlyOnce) {
    constexpr Vec2i kSize{6, 6};
    for (unsigned pattern = 0; pattern < 1 << 9; ++pattern) {
        std::vector<Vec2i> holes;
        for (int cell = 0; cell < 9; ++cell) {
            // Bit 5, for example, is column 2 of row 1 and makes a hole at {4, 2}.
            if (pattern >> cell & 1) holes.emplace_back(cell % 3 * 2, cell / 3 * 2);
        }
        const auto isFloor = [&](Vec2i at) { return BoardGrid::IsCell(at, kSize) && !std::ranges::count(holes, at); };
        int rim = 0;
        // Starting one cell outside the board lets the comparison with the next cell catch the
        // left and lower edges too.
        for (int x = -2; x < kSize.x; x += 2) {
            for (int y = -2; y < kSize.y; y += 2) {
                rim += isFloor({x, y}) != isFloor({x + 2, y}) ? 2 : 0;
                rim += isFloor({x, y}) != isFloor({x, y + 2}) ? 2 : 0;
            }
        }
        int walled = 0;
        for (const Piece& piece : BoardOutline::Trace(kSize, holes))
            walled += piece.type == Straight ? piece.length : 2;
        // A corner counts as 2, one unit on either side. With all nine cells gone the rim is 0,
        // and the trace must add up to nothing.
        EXPECT_EQ(walled, rim) << "pattern " << pattern;
    }
}

TEST(BoardOutline, IgnoresHolesThatAreRepeatedOrNoCells) {
    const std::vector<Vec2i> sound{{2, 2}};
    // Besides the repeat, these are an odd position, one outside the board, and one where adding
    // to x would overflow.
    const std::vector<Vec2i> damaged{{2, 2}, {2, 2}, {3, 1}, {-2, 0}, {std::numeric_limits<int>::max(), 0}};
    EXPECT_EQ(BoardOutline::Trace({8, 8}, damaged), BoardOutline::Trace({8, 8}, sound));
    EXPECT_FALSE(BoardOutline::FindNextCorner({OuterCorner, 0}, {-1, -1}, sound));
}

TEST(BoardOutline, ClassifiesACellByItsNeighbours) {
    using enum BoardOutline::CellKind;
    const auto shapeAmong = [](std::vector<Vec2i> cells) { return BoardOutline::GetDataPosition({}, cells); };
    // Neighbours are two units away, and their number and sides decide the kind and the angle.
    EXPECT_EQ(shapeAmong({{-2, 0}}), (BoardOutline::CellShape{End, -90}));
    EXPECT_EQ(shapeAmong({{2, 0}, {0, -2}}), (BoardOutline::CellShape{Bend, 90}));
    EXPECT_EQ(shapeAmong({{-2, 0}, {0, 2}, {0, -2}}), (BoardOutline::CellShape{Junction, 180}));
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
