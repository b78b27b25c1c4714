/*
 * Builds boards of chosen sizes and checks the camera's distance factor and where points of the
 * board land on screen. Frame rebuilds the board through the same clear, set and create steps, so
 * the factor is worked out afresh, and several tests compare the eye with the position it had when
 * the fixture was made. The key test builds no board of its own but holds keys down while game
 * time runs.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSpace.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Matchers.h"
#include "tests/support/TestBoard.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using testing::IsNear;

class BoardCamera : public testing::Test, protected testing::TestBoard {
protected:
    // A factor of -1 or 0 means that the level has none of its own, and the board then looks in
    // its table.
    float Frame(Vec2i gridSize, float ownFactor = -1, int rotation = 0) {
        LevelData level;
        level.groundData.gridSize = gridSize;
        level.cameraDistanceMultiplier = ownFactor;
        board->ClearBoard(false);
        board->SetLevelData(level);
        board->CreateBoard(1, rotation);
        return board->currentCameraDistanceMultiplier;
    }

    static void Hold(const std::string& key, double seconds) {
        Input::Queue(Input::KeyEvent{key, true});
        testing::RunSeconds(seconds);
        Input::Queue(Input::KeyEvent{key, false});
    }

    // The order of these two matters: members are initialised as declared, and base reads eye.
    SceneObject& eye = board->mainCamera->Object();
    const Vec3 base = eye.Position();
};

TEST_F(BoardCamera, TakesTheLevelsOwnFactorOrTheNearestRow) {
    board->boardCameraConfigs = {{{12, 12}, 1.1f}, {{16, 16}, 1.4f}};
    // {14, 14} is two units from both rows on both axes, so the order of the rows decides.
    EXPECT_EQ(Frame({14, 14}), 1.1f) << "the earlier of two that are as near";
    EXPECT_EQ(Frame({14, 16}, 0), 1.4f);
    EXPECT_EQ(Frame({14, 16}, 1.3f), 1.3f);
    EXPECT_THAT(eye.Position(), IsNear(base * 1.3f));

    board->boardCameraConfigs.clear();
    // With an empty table and no factor in the level, the last one, 1.3, stays in force.
    EXPECT_EQ(Frame({8, 8}), 1.3f);
    board->AddBoardCameraConfig();
    // The second call meets the row that the first one added, so it logs a message and the table
    // keeps one row.
    board->AddBoardCameraConfig();
    EXPECT_EQ(board->boardCameraConfigs.size(), 1u);
    EXPECT_EQ(testing::LogWatch::Take("Board configuration already exists"), 1);
}

TEST_F(BoardCamera, LooksFromTheOtherSideForARotatedBoard) {
    Frame({12, 12}, 1);
    const Vec2 before = board->mainCamera->WorldToScreenPoint({3, 0, 4});
    Frame({12, 12}, 1, 180);
    // Half a turn takes {3, 0, 4} to {-3, 0, -4}, so both must land on the same pixel.
    EXPECT_THAT(board->mainCamera->WorldToScreenPoint({-3, 0, -4}), testing::IsWithin(0.05f, before));
}

TEST_F(BoardCamera, FollowsTheDeveloperKeys) {
    Hold("PageUp", 2);
    Hold("Right", 1);
    EXPECT_NEAR(board->currentCameraDistanceMultiplier, 0.8f, 1e-3f);
    EXPECT_THAT(board->cameraBase->Forward(), IsNear(FromYaw(20) * kForward));
    Hold("Space", 0.1);
    // The expected position has the 0.8 in it but no yaw: Space undoes the turn and keeps the
    // distance.
    EXPECT_THAT(eye.Position(), testing::IsWithin(0.01f, base * 0.8f));
}

TEST_F(BoardCamera, FramesEveryBoardBetweenTheBarsInEveryWindow) {
    constexpr float kTopBar = 250;
    constexpr float kBottomBar = 330;
    constexpr float kWall = 0.5f;
    for (const Vec2i& window : {Vec2i(540, 960), Vec2i(450, 1050), Vec2i(720, 960), Vec2i(1600, 900)}) {
        Screen::SetSize(window);
        const Vec2 half = ui::CanvasSpace::Size() / 2.0f;
        for (int width = 3; width <= 10; ++width) {
            for (int height = 3; height <= 12; ++height) {
                SCOPED_TRACE(fmt::format("{} x {} cells in {} x {}", width, height, window.x, window.y));
                // A cell is two units wide, so a board of 3 cells reaches 3 units from its centre,
                // or 3.5 with the wall.
                Frame(Vec2i(width, height) * 2);
                const auto cornerAt = [&](float side) {
                    const Vec3 corner =
                        Vec3(static_cast<float>(width) + kWall, 0, static_cast<float>(height) + kWall) * side;
                    // The wall's height is added after the scaling by side, so that both corners
                    // are raised and neither sinks below the floor.
                    return ui::CanvasSpace::FromScreen(board->mainCamera->WorldToScreenPoint(corner + kUp * kWall));
                };
                ASSERT_LT(cornerAt(1).y, half.y - kTopBar);
                ASSERT_GT(cornerAt(-1).y, kBottomBar - half.y);
                ASSERT_GT(cornerAt(-1).x, -half.x);
                // This bounds the size from below: from 5 cells in width, the near corner must
                // come close to the side or to the bottom bar.
                ASSERT_TRUE(width < 5 || cornerAt(-1).x < -490 || cornerAt(-1).y < -540) << "it fills the room";
            }
        }
    }
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
