/*
 * Checks the 3D stage behind the home screen: its characters' jump, its colours and its camera.
 * The fixture places the stage in a rectangle of a canvas and renders into a small studio picture.
 * Tests drive it through StartGame and UpdateUI and read the characters, the materials or the
 * pixels.
 */
#include <gmock/gmock.h>

#include "app/home/HomeStage.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/Database.h"
#include "tests/support/Frames.h"
#include "tests/support/Studio.h"
#include "tests/support/TestPlatform.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::RunSeconds;

class HomeStage : public testing::Test {
protected:
    // One entry per character, in the stage's own order, so a test can see who has left first.
    std::vector<bool> WhoIsThere() const {
        std::vector<bool> there;
        for (const auto& character : zone.characters) there.push_back(character->Object().IsActiveSelf());
        return there;
    }

    static void MakeNextLevel(Hardness hardness) {
        PlayerData& player = PlayerData::Current();
        // Plays levels forward until the coming one has the wanted hardness. The limit of 100 ends
        // the search when there is none. It does not go back, so later calls continue from the
        // level reached.
        while (Database::Instance().PreviewNextLevelHardness(0) != hardness && player.currentLevel < 100) {
            Database::Instance().RegisterLevelPlayed(player.currentLevel);
            ++player.currentLevel;
        }
    }

    testing::TestPlatform platform;
    testing::Studio studio{{270, 480}};
    ui::Canvas& screen = ui::CreateCanvas("Home");
    UI::MenuAnimZone& zone = AddHomeStage(screen, ui::Centered({1080, 700}));
};

TEST_F(HomeStage, CharactersJumpInTurnAndComeBackWithTheirShadows) {
    const Task start = zone.StartGame();
    RunSeconds(1.1);
    // After 1.1 s only the first character has gone. The task ends by 1.4 s, and all have gone by
    // 2.1 s.
    EXPECT_THAT(WhoIsThere(), ElementsAre(false, true, true, true));
    EXPECT_TRUE(start.IsRunning());
    RunSeconds(0.3);
    EXPECT_FALSE(start.IsRunning());
    RunSeconds(0.7);
    EXPECT_THAT(WhoIsThere(), testing::Each(false));

    // Refreshing the stage is enough to bring everyone back, shadows included.
    zone.UpdateUI();
    RunSeconds(0.1);
    for (const auto& character : zone.characters) {
        EXPECT_TRUE(character->shadow->IsActiveInHierarchy());
        EXPECT_EQ(character->animator->CurrentState(), "Idle");
        EXPECT_GT(character->skinnedMeshRenderer->Object().Position().y, -0.1f);
    }
}

TEST_F(HomeStage, TakesTheColourOfTheNextLevel) {
    // Each hardness has its own palette entry, which the ground and the characters must share.
    for (const auto& [hardness, colorIndex] :
         {std::pair(Hardness::Normal, 7), {Hardness::Hard, 1}, {Hardness::Superhard, 5}}) {
        MakeNextLevel(hardness);
        zone.UpdateUI();
        const Color color = Database::Instance().GetPlumefallColor(colorIndex);
        EXPECT_EQ(zone.meshRenderer->SharedMaterial()->MainColor(), color);
        EXPECT_EQ(zone.characters.back()->skinnedMeshRenderer->SharedMaterial()->MainColor(), color);
    }
}

TEST_F(HomeStage, IsDrawnOnlyWhileItsRectangleIsShown) {
    RunSeconds(0.1);
    const Bitmap picture = studio.Picture();
    // Green must be bright and more than twice as strong as red. The 4000 pixels asked for are
    // about 3 percent of the 270 by 480 picture.
    const auto isGreen = [](Pixel pixel) { return pixel.g > 100 && pixel.g > 2 * pixel.r; };
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), isGreen), 4000);

    screen.Object().SetActive(false);
    // No frame runs after hiding, so the camera has to go at once.
    EXPECT_TRUE(render::Camera::Live().empty());
}

}  // namespace
}  // namespace app
