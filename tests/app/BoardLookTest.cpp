/*
 * Renders small boards and checks the pictures by numbers: brightness at a point, color, draw
 * calls and triangles. The drawing tests build a board from a text map, let frames or seconds
 * pass, and only then take a picture from the studio. One test needs no board and adds up the
 * triangles of a mesh, and another asks the animators for their states. The global material values
 * are shared by whatever is drawn, so a test that changes them in turn has to reset them.
 */
#include <gmock/gmock.h>

#include "app/art/seat/Footprint.h"
#include "app/art/seat/Shell.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "tests/support/Matchers.h"
#include "tests/support/Studio.h"
#include "tests/support/TestBoard.h"

namespace app {
namespace {

using testing::RunFrames;
using testing::RunSeconds;

class BoardLook : public testing::Test, protected testing::TestBoard {
protected:
    // Adds up red, green and blue at the pixel where the main camera shows the point `height`
    // above a grid position. The point must be in view.
    int LightAt(const Bitmap& picture, Vec2 gridPosition, float height) const {
        const Vec2i pixel = board->mainCamera->WorldToScreenPoint(board->WorldPoint(gridPosition) + kUp * height);
        const Pixel color = picture.At(pixel.x, pixel.y);
        return color.r + color.g + color.b;
    }

    testing::Studio studio{testing::Driver::kDefaultSize};
};

TEST(Shell, CoversAnyFootprintOnceAndWithoutGaps) {
    const art::Shell lid({{0, 0}, {-0.4f, 0}}, art::Shell::Middle::Closed);
    // The area seen from above. Each triangle adds half the y part of its cross product, so an
    // upright wall adds nothing, an overlap counts twice, and a triangle that faces down takes
    // area away.
    const auto area = [&](std::vector<Vec2i> cells) {
        float sum = 0;
        for (const art::MeshPart& part : lid.Over(art::Footprint(cells))) {
            const auto corner = [&](std::size_t index) {
                return part.mesh->Vertices()[part.mesh->Indices()[index]].position;
            };
            for (std::size_t first = 0; first < part.mesh->Indices().size(); first += 3) {
                sum += glm::cross(corner(first + 1) - corner(first), corner(first + 2) - corner(first)).y / 2;
            }
        }
        return sum;
    };
    // One cell measures 2 by 2 and would cover 4; what is missing is shared out among its four
    // corners.
    const float lostAtACorner = (4 - area({{0, 0}})) / 4;
    EXPECT_NEAR(lostAtACorner, 0.1f, 0.02f);
    // Only outward corners lose area: the square has 4 of them, the cross 8 and the U 6. With 0.1
    // lost at each, that makes 15.6, 19.2 and 19.4.
    EXPECT_NEAR(area({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), 16 - 4 * lostAtACorner, 1e-3f);
    EXPECT_NEAR(area({{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}), 20 - 8 * lostAtACorner, 1e-3f);
    EXPECT_NEAR(area({{-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {1, 1}}), 20 - 6 * lostAtACorner, 1e-3f);
}

TEST_F(BoardLook, EverythingAtOnceStaysWithinTheDrawingBudget) {
    // What the HUD and a popup over it may take of the 60 draws and 40,000 triangles.
    constexpr render::FrameStats kForTheUi{4, 4000};
    Load(R"(
        | A A B B C C D D 1
        | A A B . . C D D .
        | r y b o u p g s l
        | c r+b y! b* o u p g s
        | E E F F G G H H H
        | E I I F G J K K H
        | r y b o 2 p g s l
        | c r y b o u p g s
        | L L M M N N = = O
        | P P Q Q R R R . O
        | r y b o u p g s l
        | c r y b o u p g s
        A red ice 2
        B yellow ice 2
        C blue layer red
        D orange layer blue
        E stone
        F purple lock blue
        G pink bomb
        H green fence south
        I sky across
        J lime
        K cream upright
        L red joined M
        M yellow joined L
        N blue fence north
        O orange
        P purple
        Q pink
        R green
        1 south r r b b
        2 tube r r b b)");
    for (const Ref<Seat>& seat : board->Seats()) seat->SetOutlineActive(true);
    for (const Ref<Settler>& settler : board->Settlers()) settler->SetHighlight(true);
    render::Material::Globals().SetFloat("_DarkGlobal", 1);
    RunSeconds(1);
    testing::KeepShot(studio.Picture(), "Everything");
    // That leaves the board 60 - 4 = 56 draws and 40,000 - 4,000 = 36,000 triangles.
    EXPECT_LE(render::Renderer::Stats().drawCalls, 60 - kForTheUi.drawCalls);
    EXPECT_LE(render::Renderer::Stats().triangles, 40000 - kForTheUi.triangles);
}

TEST_F(BoardLook, EachDarkeningValueDimsItsOwnPiecesOnly) {
    Load("| A . y\nA stone");
    RunSeconds(2);
    // The free cell, the stone seat and the settler, in the order of `values` below, so that one
    // index names a piece and the property that dims it.
    const auto lights = [&] {
        const Bitmap picture = studio.Picture();
        return std::array{LightAt(picture, {2, 0}, 0), LightAt(picture, {0.5f, -0.6f}, 0.7f),
                          LightAt(picture, {4, 0.6f}, 1.4f)};
    };
    const auto normal = lights();
    const std::array<render::PropertyId, 3> values{"_MapDark", "_HolesDark", "_CharacterDark"};
    for (std::size_t darkened = 0; darkened < values.size(); ++darkened) {
        // Without this, the value from the round before would still darken its piece.
        render::Material::Globals() = {};
        render::Material::Globals().SetFloat(values[darkened], 1);
        const auto now = lights();
        for (std::size_t piece = 0; piece < now.size(); ++piece) {
            // A darkened piece keeps half its light: from a sum of 400 it must come within 30 of
            // 200, while the other two stay within 30 of 400.
            EXPECT_NEAR(now[piece], normal[piece] * (piece == darkened ? 0.5 : 1), 30) << darkened << " on " << piece;
        }
    }
}

TEST_F(BoardLook, AFallingSettlerIsNeverSeenBelowTheBoard) {
    // Seen from the camera, the way down from this corner leads out from under the board, through the middle.
    Load(R"(
        | A y # # # # #
        | . # # # # # #
        | . # # # # # #
        | . # # # # # #
        | . # # # # # #
        | . # # # # # #
        | . . . . . . .
        A yellow count 2)");
    // The seat ends at {2, 12}, so its row is left out of the search up to x = 3.4. Cells are 2
    // wide, which puts 10.6 and 3.4 just past the edges at 11 and 3.
    const int belowTheRow = RoundToInt(testing::BoardView::PixelOf({2, 10.6f}).y);
    const int rightOfTheRow = RoundToInt(testing::BoardView::PixelOf({3.4f, 12}).x);
    finger.PickUp(0);
    finger.Move({2, 12});
    while (!board->Settlers().empty()) {
        RunFrames(3);
        const Bitmap picture = studio.Picture();
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = y > belowTheRow ? 0 : rightOfTheRow; x < picture.Width(); ++x) {
                // Yellow has far more red than blue, so a red that leads by over 10 gives the
                // settler away.
                ASSERT_LE(picture.At(x, y).r, picture.At(x, y).b + 10) << x << ", " << y;
            }
        }
    }
}

TEST_F(BoardLook, AHiddenSeatLeavesItsHoleButOneNotYetRevealedDoesNot) {
    constexpr int kDark = 200;
    Load("| A . r\nA red");
    board->SetHoleVisibe(true);
    RunFrames(1);
    EXPECT_LT(LightAt(studio.Picture(), {0, 0}, 0), kDark);

    board->ClearBoard(false);
    board->CreateBoard(0);
    RunFrames(2);
    // The second picture proves something only while the seat is still waiting to be shown, hence
    // the check after just two frames.
    ASSERT_FALSE(SeatOf(0).seatModel->IsActiveSelf());
    EXPECT_GT(LightAt(studio.Picture(), {0, 0}, 0), kDark);
}

TEST_F(BoardLook, EveryStateThatTheRulesAskForHasAClip) {
    Load("| A . r\nA red");
    const Settler& settler = *board->Settlers().front();
    for (const char* state : {"Idle", "Idle_Act", "Fall_01", "Fall_02", "Fall_03", "Fall_04", "Cheering_01",
                              "Cheering_02", "Cheering_03", "Cheering_04", "Jump", "Walk_01"}) {
        EXPECT_TRUE(settler.animator->HasState(state)) << state;
    }
    EXPECT_TRUE(settler.handBooster->HasState("Hand_Drop"));
}

}  // namespace
}  // namespace app
