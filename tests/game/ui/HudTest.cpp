/*
 * Checks the controls, warnings and popups around a running level. HudScenario starts a level with
 * a seeded player; tests then drag, tap or let time pass and read the HUD. Many cases concern two
 * things happening at once, such as a win or a bomb going off beneath the restart warning. The
 * outcome is mostly read from which panel is open and how many lives or boosters are left.
 */
#include <gmock/gmock.h>

#include "engine/render/Material.h"
#include "engine/ui/controls/InputRouter.h"
#include "game/ui/home/Curtain.h"
#include "game/ui/home/MenuUI.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/results/FailPanel.h"
#include "tests/game/ui/HudScenario.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using namespace testing;

TEST(Hud, TheCountdownPulsesThenFlashesThenPointsAtTheBoosters) {
    HudScenario game("{}", Lasting(62));
    const GameplayUI& hud = game.Hud();
    // Waits for the given time, then 0.2 s more so that a pulse has grown enough to measure. Calls
    // must go from higher to lower times, as the clock runs only down.
    const auto warningsAt = [&](std::string_view time) {
        game.WaitForText(time, 62);
        game->Step(0.2);
        return std::string(hud.levelTimerText->Object().LocalScale().x > 1.1f ? "pulse" : "") +
               (hud.levelTimerText->color.g < 0.5f ? " flash" : "") +
               (hud.boosterButtons[2]->arrow->IsActiveSelf() ? " arrows" : "");
    };

    game.StartCountdown();
    // Each limit is tried one second before and at its start: pulsing begins at 60 s, flashing at
    // 30 s and the arrows at 20 s.
    EXPECT_EQ(warningsAt("01:01"), "");
    EXPECT_EQ(warningsAt("01:00"), "pulse");
    EXPECT_EQ(warningsAt("00:31"), "pulse");
    // The fill follows the whole seconds shown: 31 of 62 is exactly one half, although 0.2 s more
    // have passed.
    EXPECT_FLOAT_EQ(hud.timerFillImage->fillAmount, 0.5f);
    EXPECT_EQ(warningsAt("00:30"), "pulse flash");
    EXPECT_EQ(warningsAt("00:21"), "pulse flash");
    EXPECT_EQ(warningsAt("00:20"), "pulse flash arrows");
}

TEST(Hud, AHardLevelGetsItsSkinAndABannerThatCatchesNoTapsAndLeaves) {
    LevelData level = Lasting(60);
    level.hardness = Hardness::Superhard;
    HudScenario game("{}", level);
    game.WaitForText("Super Hard Level", 1);
    EXPECT_EQ(game.Hud().topBg->sprite.Name(), "Art/Ui/TopBarSuperHard");
    // The banner is still showing, yet the touch area of the puzzle is what lies under this point.
    EXPECT_EQ(ui::HitTest({270, 420}), game.Hud().puzzlePlayerInputArea);

    game->Step(3);
    EXPECT_FALSE(game.Shows("Super Hard Level"));
}

TEST(Hud, PickingATargetDarkensTheRestAndACancelBringsAllBack) {
    HudScenario game(R"({"boosterUnlocked": [true, true, false], "boosterOwned": [1, 1, 0]})");
    const auto darkness = [] {
        const render::Properties& globals = render::Material::Globals();
        return Vec3(globals.GetFloat("_MapDark"), globals.GetFloat("_HolesDark"), globals.GetFloat("_CharacterDark"));
    };

    // A locked booster only explains itself and names the level that unlocks it.
    game.Tap("ActivateBooster2");
    game.WaitForText("Booster is locked", 1);
    EXPECT_TRUE(game.Shows("Lv. 16"));

    game.Tap("ActivateBooster1");
    game->Step(3);
    // The map and the holes darken while the characters, which are the targets, stay lit.
    EXPECT_EQ(darkness(), Vec3(1, 1, 0));
    // The clock stands still during the pick, even after 3 s.
    EXPECT_EQ(game.Countdown(), "01:00");
    EXPECT_TRUE(game.CanTap("ActivateBooster0"));
    EXPECT_FALSE(game.CanTap("ActivateBooster2") || game.CanTap("replayButton"));

    game.Tap("BoosterSelectNotiBox/Close");
    game.Tap("ActivateBooster1");
    game->Step(1);
    EXPECT_TRUE(game.Shows("Pick a Dude")) << "opened again while it was still hiding";

    game.Tap("BoosterSelectNotiBox/Close");
    // The clock runs again once the pick is cancelled.
    game.WaitForText("00:58", 3);
    EXPECT_EQ(darkness(), Vec3(0));
    EXPECT_TRUE(game.CanTap("ActivateBooster2") && game.CanTap("replayButton"));
}

TEST(Hud, ARestartAsksForOneLifeOnceButNeverForTheLast) {
    HudScenario game(R"({"lifeInfo": {"life": 2, "regenLifeTimer": 1500}})");
    game.Tap("replayButton");
    // Backing out of the warning costs nothing.
    game.Tap("LifeLostWarningPopup/Close");
    game.Tap("replayButton");
    // Two quick taps on the confirmation take one life, from 2 to 1.
    game.DoubleTap("OnOk");
    EXPECT_EQ(game.Player().lifeInfo.life, 1);

    // With one life left the restart leads to the offer of lives, not to the warning.
    game.Tap("replayButton");
    game.WaitForText("Add more lives");
}

TEST(Hud, ItsButtonsRestBetweenTheClearAndTheSuccessPanel) {
    HudScenario game(R"({"lifeInfo": {"infiniteLifeTime": 900}, "boosterUnlocked": [true, true, true]})");
    game.Win();
    game.WaitUntil("the clear", [&] { return game.Hud().gameManager->GameEnded(); });
    for (const char* button : {"replayButton", "settingButton", "ActivateBooster0"})
        game.TapAt(game.FindControl(button).value());
    game.WaitForControl("collectBtn", 3);
}

TEST(Hud, AWinThatCompletesUnderTheRestartWarningIsKept) {
    HudScenario game(R"({"boosterUnlocked": [true, true, true], "boosterOwned": [0, 1, 0]})");
    // This move and the booster finish the level, and the warning is opened before the win has
    // played out.
    game.finger.Drag(0, {{4, 2}});
    game.Tap("ActivateBooster1");
    game.finger.Tap({4, 0});
    game.Tap("replayButton");
    game->Step(5);

    // Confirming the restart now has to lead to the reward. No life is taken, and no coloured seat
    // has come back.
    game.Tap("OnOk");
    game.WaitForControl("collectBtn", 3);
    EXPECT_EQ(game.Player().lifeInfo.life, 5);
    EXPECT_FALSE(BoardView::Board().HasColoredSeat());
}

TEST(Hud, ARestartOrAQuitClosesAFailPanelThatOpenedUnderItsWarning) {
    LevelData level = Lasting(60);
    level.settlers.front().bombTimer = 3;
    HudScenario game(R"({"currentLevel": 16})", level);
    // The fail panel opens beneath the warning, whose confirmation must still work and take that
    // panel away with it.
    const auto confirmAfterTheBomb = [&] {
        game.WaitForText("Keep going?");
        game.Tap("OnOk");
        game->Step(1);
        EXPECT_FALSE(game.Hud().failPanel->Object().IsActiveSelf());
    };

    game.finger.Drag(0, {{2, 2}});
    game.Tap("replayButton");
    confirmAfterTheBomb();

    game.finger.Drag(0, {{2, 2}});
    game.Tap("settingButton");
    game.Tap("ReturnHome");
    confirmAfterTheBomb();
    // The restart and the quit cost one life each, 5 down to 3; the bomb adds no further cost.
    EXPECT_EQ(game.Player().lifeInfo.life, 3);
}

TEST(Hud, ARetryEndsThePickThatABombInterrupted) {
    LevelData level = Lasting(60);
    level.settlers.front().bombTimer = 3;
    HudScenario game(R"({"boosterUnlocked": [true, true, true], "boosterOwned": [0, 1, 0]})", level);
    game.finger.Drag(0, {{2, 2}});
    // The give-up button appears once the bomb has ended the level, while the pick is still open.
    for (const char* control : {"ActivateBooster1", "OnGiveUp", "OnRetry"}) game.Tap(control);
    game.WaitForLevel();
    game->Step(0.5);
    EXPECT_FALSE(game.Shows("Pick a Dude"));
    EXPECT_TRUE(game.CanTap("ActivateBooster1") && game.CanTap("replayButton"));
    // The booster was chosen but not used on a target, so it is still owned.
    EXPECT_EQ(game.Player().boosterOwned[1], 1);
}

TEST(Hud, ACurtainHidesTheChangeBetweenTheFirstLevels) {
    HudScenario game("{}");
    const Curtain& curtain = *game.Hud().gameManager->menuManager->menuUI.As<MenuUI>()->curtain;
    EXPECT_FALSE(curtain.Object().IsActiveSelf());

    game.Win();
    game.Tap("collectBtn");
    // The closed state is passing, so it has to be caught by polling before the next level is
    // awaited.
    game.WaitUntil("the curtain to close", [&] { return curtain.backdrop->Transition() == 1; });
    game.WaitForLevel();
    EXPECT_FALSE(curtain.Object().IsActiveSelf());
}

TEST(Hud, TheDragHintGlidesOnTheFirstLevelUntilTheFirstPick) {
    HudScenario game("{}");
    const SceneObject& hand = *game.Hud().tutorialHandMoveUpDown->Find("handImage");
    std::vector<float> heights;
    // Samples 1.6 s of the glide, long enough to include a jump back to the start.
    for (int sample = 0; sample < 16; ++sample) {
        heights.push_back(hand.Position().y);
        game->Step(0.1);
    }
    EXPECT_TRUE(hand.IsActiveInHierarchy());
    EXPECT_FALSE(std::ranges::is_sorted(heights)) << "it jumps back to its start";
    EXPECT_GT(std::ranges::max(heights) - std::ranges::min(heights), 400);

    // The hint has to leave as soon as play begins; no further time is run before the check.
    game.StartCountdown();
    EXPECT_FALSE(hand.IsActiveInHierarchy());
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts::UI
