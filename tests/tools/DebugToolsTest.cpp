/*
 * Drives the debug tools through the running game with taps, keys and typed text, and checks both
 * what the screen says and what the game state or the service journal holds. The fixture turns the
 * dev option on before a level is started; Use then reaches a control in the options list, and
 * Enter types into a field. Some tests restart the game, which tells saved switches from those
 * that last for one run.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/image/ImageFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Survey.h"
#include "game/data/Configurations.h"
#include "game/data/Database.h"
#include "game/flow/GameManager.h"
#include "game/flow/Global.h"
#include "platform/Prefs.h"
#include "tests/support/HomeScenario.h"
#include "tests/support/LogWatch.h"
#include "tools/debug/GizmoView.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class DebugTools : public testing::Test {
protected:
    DebugTools() { game.options.game.dev = true; }

    void OpenOptionsInALevel() {
        game.StartLevel();
        game.PressKey("Space");
    }

    /// Finds a control in the list on screen, from its top, and taps it.
    void Use(std::string_view control) {
        if (!game.CanTap(control)) {
            // The pointer must be over the list for the wheel to reach it. The large turn brings
            // the list back to its top before ScrollTo searches.
            game->Move({270, 670});
            game->Wheel(100);
            game.ScrollTo(control);
        }
        game.Tap(control);
    }

    // Commits the text with Return. The short step before it lets the typed text arrive ahead of
    // the key.
    void Enter(std::string_view field, std::string_view text) {
        Use(field);
        game->Type(text);
        game->Step(0.05);
        game.PressKey("Return");
    }

    static const PlayerData& Player() { return PlayerData::Current(); }

    testing::LevelScenario game;
};

TEST_F(DebugTools, NothingOfThemCanBeReachedOnAFreshInstallWithoutTheKeyboard) {
    // The fixture's game has dev on and is not started here; this separate player keeps the
    // default options.
    testing::HomeScenario player;
    player.WithoutSeason();
    player.StartAtHome();
    // Run at home and again in a level, since keys may act differently in the two. The two seconds
    // give a panel time to appear before the controls on screen are searched.
    const auto expectNoTools = [&] {
        for (const char* key : {"Space", "F1", "F2", "F4", "U"}) player.PressKey(key);
        player->Step(2);
        for (const auto& control : ui::Survey::Controls()) {
            EXPECT_THAT(control.path, testing::Not(testing::ContainsRegex("Debug|[cC]heat|Editor")));
        }
        EXPECT_EQ(player.TextOf("fpsCounter"), "");
    };
    expectNoTools();
    player.Tap("playButton");
    player.WaitForLevel();
    expectNoTools();
    EXPECT_THAT(player.Events("level_track"), SizeIs(1)) << "the level has neither ended nor restarted";
    EXPECT_EQ(player.SavedText("DebugEnabled"), "");
}

TEST_F(DebugTools, NumbersAreTypedOrSteppedAndKeptInTheirRange) {
    OpenOptionsInALevel();
    Use("Level/More");
    EXPECT_EQ(Player().currentLevel, 1);
    // A number below the range is raised to its lower end: -5 becomes level 0.
    Enter("Level", "-5");
    EXPECT_EQ(Player().currentLevel, 0);
    Enter("User Attribution Index", "7");
    EXPECT_TRUE(game.Shows("User Attribution set to IAPCampaign"));
    Enter("Life", "2");
    EXPECT_EQ(Player().lifeInfo.life, 2);
    Enter("Coins", "1234");
    Enter("Coins", "plenty");
    EXPECT_EQ(Player().Coin(), 1234);
    // The event carries the change, not the new balance: 1234 - 834 = 400 coins were there before.
    // "plenty" is no number, so it changes no coins and sends no event of its own.
    EXPECT_THAT(game.Events("soft_currency").back().dump(), HasSubstr(R"("Set coin explicitly","value":"834")"));
    Enter("Infinite Life", "600");
    EXPECT_TRUE(Player().lifeInfo.IsInfiniteLife());
    Enter("Stars Collected", "-3");
    // Unlike the level, the star count is not held at zero.
    EXPECT_EQ(Player().lunetData.totalStarsCollected, -3);
}

TEST_F(DebugTools, EachActionDoesItsJobAndSaysSo) {
    game.SeedPlayer(R"({"lunetData": {"freePassStageClaimed": [0], "premiumPassStageClaimed": [0]}})");
    OpenOptionsInALevel();
    EXPECT_EQ(game.TextOf("Installation Id"), Global::Instance()->installationId);
    Database::Instance().levelTestVariants = {Database::Instance().levelBaseVariants};
    // The order matters for the option listed twice: its first press enables the test variant and
    // its second disables it.
    const std::pair<const char*, const char*> toasts[] = {
        {"Toggle Skip All Ads", "Skip all ads: Enabled"},
        {"Toggle Brick Movement Buffer", "Brick Movement Buffer: Disabled"},
        {"Toggle Lock Menu Return", "Lock Menu Return: Disabled"},
        {"Toggle Test Level Variants", "Test Variant: Enabled(Variant: 1)"},
        {"Toggle Test Level Variants", "Test Variant: Disabled"},
        {"Clear Claimed Rewards", "All claimed rewards cleared"},
    };
    for (const auto& [option, toast] : toasts) {
        Use(option);
        game.WaitForText(toast, 1);
    }
    EXPECT_TRUE(Player().skipAllAd);
    EXPECT_FALSE(Configurations::ENABLE_BRICK_MOVEMENT_BUFFER() || Global::Instance()->lockMenuReturn);
    EXPECT_TRUE(Player().lunetData.freePassStageClaimed.empty() && Player().lunetData.premiumPassStageClaimed.empty());

    Use("Unlock All Booster");
    EXPECT_THAT(Player().boosterOwned, ElementsAre(30, 30, 30));
    // Losing ends the level, so the test gives up and retries to get a fresh one before it presses
    // Win.
    Use("Lose");
    game.Tap("DebugOptionsPanel/Close");
    game.Tap("OnGiveUp");
    game.Tap("OnRetry");
    game.WaitForLevel();
    game.Tap("quickOpenButton");
    Use("Win");
    game.Tap("DebugOptionsPanel/Close");
    game.WaitForControl("collectBtn");
}

TEST_F(DebugTools, TheSwitchesThatAreMeantToSurviveARestartDo) {
    OpenOptionsInALevel();
    for (const char* option :
         {"Open Level Tools", "Show FPS Counter", "Toggle Skip All Ads", "Toggle Lock Menu Return"})
        Use(option);

    PlayerData::Current().SetLevel(15);  // from here on a start leads to the home screen
    // With dev off, the tools that still show after the restart come from saved switches and not
    // from this option.
    game.options.game.dev = false;
    game.Restart();
    game.WaitForControl("CheatLevel");
    EXPECT_THAT(game.TextOf("fpsCounter"), HasSubstr("60"));
    EXPECT_TRUE(Player().skipAllAd);
    // The toggle turned the lock off for the earlier run only, so it is on again here. The saved
    // LockMenuReturnDisabled value below is what keeps it off at a start.
    EXPECT_TRUE(Global::Instance()->lockMenuReturn);

    game.Tap("quickOpenButton");
    Use("Show FPS Counter");
    platform::Prefs::Get().SetInt("LockMenuReturnDisabled", 1);
    game.Restart();
    game.WaitForControl("quickOpenButton");
    EXPECT_EQ(game.TextOf("fpsCounter"), "");
    EXPECT_FALSE(Global::Instance()->lockMenuReturn);
}

TEST_F(DebugTools, TheInspectorEditsFieldsMarksNailsAndOutlivesItsSelection) {
    OpenOptionsInALevel();
    SceneObject& probe = SceneObject::Create("Probe");
    probe.SetSiblingIndex(0);
    const auto& marker = probe.AddChild("Marker").AddComponent<GizmoSphereDrawer>();
    // Counts enabled images only, so a sphere that is hidden but still has its image is not taken
    // as shown.
    const auto spheresShown = [] {
        const auto images = Scenes::FindComponent<GizmoView>()->Object().GetComponentsInChildren<ui::Image>();
        return std::ranges::count_if(images, [](const Ref<ui::Image>& image) { return image->IsEnabled(); });
    };
    Use("Open Runtime Hierarchy and Inspector");
    game.Tap("Hierarchy/Probe/Fold");
    EXPECT_EQ(spheresShown(), 0);
    game.Tap("Hierarchy/Probe/Marker");
    EXPECT_EQ(spheresShown(), 1);

    Use("Inspector/Position");
    // The field has the focus, so Space must not open the options panel. Return then ends the
    // typing.
    game.PressKey("Space");
    EXPECT_FALSE(game.Shows("Debug Options")) << "shortcuts rest while a field is typed into";
    game.PressKey("Return");
    Enter("Inspector/Position", "1, 2.5, x");
    // The parts are read one by one: 1 and 2.5 are taken, and the unreadable x leaves z at 0.
    EXPECT_EQ(marker.Object().LocalPosition(), Vec3(1, 2.5f, 0));

    Use("GizmoSphereDrawer/Fold");
    Enter("sphereRadius", "0.75");
    Enter("sphereRadius", "wide");
    EXPECT_EQ(marker.sphereRadius, 0.75f);
    Use("drawOnSelected");
    // The marker is still selected, but once drawOnSelected is switched its sphere is no longer
    // shown.
    EXPECT_EQ(spheresShown(), 0);

    // The selected marker goes with its parent, so the inspector must fall back to its hint. The
    // marker reference must not be used from here on.
    Destroy(probe);
    game.WaitForText("Tap an object above.", 1);
    game.Tap("RuntimeInspector/Close");
    game.WaitForControl("replayButton", 1);
}

TEST_F(DebugTools, TheSdkConsoleShowsItsChecksAndDrivesTheAdLayer) {
    game.SetServices(R"({"attribution": {"campaign": "spring_iap"}})");
    OpenOptionsInALevel();
    Use("Open Ad Visualizer");
    std::string checks;
    for (const auto& [path, text] : ui::Survey::Texts()) {
        // The first letter of each status is joined into one text, so ten checks are compared at
        // once together with their order.
        if (path.ends_with("txtStatus")) checks += text.front();
    }
    EXPECT_EQ(checks, "VIIVIVVVVV");

    Use("AdConfigMax");
    EXPECT_THAT(game.TextOf("txtMessage"), HasSubstr(R"(interstitialId: "android-interstitial")"));
    game.Tap("DialogStringInfo/Hide");

    Use("Show Debugger Panel");
    game.WaitForText("$2.00", 1);
    game.Tap("android-rewarded");
    game.Tap("closeAd");
    game.WaitForText("Displayed", 1);
    game.Tap("btnShowInterstitial");
    game.Tap("closeAd");
    game.Tap("btnClose");
    EXPECT_EQ(game.Events("ad_impression").back()["placement"], "visualier");

    Use("Show Banner");
    game.WaitForText("This banner is a placeholder.", 1);
    game.ScrollTo("Switch Sandbox Mode");
    EXPECT_TRUE(game.Shows("Server User ID") && game.Shows("spring_iap") && game.Shows("Production"));
    game.Tap("Switch Sandbox Mode");
    // The switch ends the run, and the new mode shows in the start call of the next one.
    EXPECT_FALSE(game->IsRunning());
    game.Restart();
    EXPECT_EQ(game.Journal("attribution", "start").back()["environment"], "Sandbox");
}

TEST_F(DebugTools, TheSdkConsolesAdButtonsEachReachTheMediationService) {
    OpenOptionsInALevel();
    Use("Open Ad Visualizer");
    const std::pair<const char*, const char*> buttons[] = {
        {"Show Interstitial", "show"}, {"Show Rewarded Video", "show"},     {"Show Banner", "showBanner"},
        {"Hide Banner", "hideBanner"}, {"Destroy Banner", "destroyBanner"}, {"Show Max Debugger", "showDebugger"}};
    for (const auto& [button, call] : buttons) {
        // The count is taken anew for each button because two of them make the same call:
        // interstitial and rewarded video both log show.
        const std::size_t before = game.Journal("ads", call).size();
        Use(button);
        game->Step(0.5);
        EXPECT_THAT(game.Journal("ads", call), SizeIs(before + 1)) << button;
        // An ad with a close button is closed before the next control is looked for; the other
        // buttons leave nothing to close.
        if (game.CanTap("closeAd")) game.Tap("closeAd");
    }

    for (const auto& [button, format] : {std::pair{"Raise Interstitial NotReady", "interstitial"},
                                         {"Raise Rewarded Video NotReady", "rewarded_video"}}) {
        game->Step(5);
        const std::size_t before = game.Events("ad_track").size();
        Use(button);
        // The old count is the index of the first event that this press added, and at fails if
        // there is none.
        const Json report = game.Events("ad_track").at(before);
        EXPECT_EQ(report["ad_format"], format);
        EXPECT_EQ(report["placement"], "debugger");
    }
    for (const char* button : {"Force Refresh Waterfall Sorting", "Check Sorting Status"}) Use(button);

    Use("Show Debugger Panel");
    game.Tap("btnShowRewarded");
    game->Step(3.5);
    game.Tap("closeAd");
    EXPECT_EQ(game.Events("ad_impression").back()["placement"], "visualier");
}

TEST_F(DebugTools, ShiftThenSSavesNumberedScreenshots) {
    const testing::TempFolder home;
    const char* variable = std::getenv("HOME");
    // Copied at once, as setenv below may invalidate the pointer that getenv returned.
    const std::string realHome = variable ? variable : "";
    game.StartLevel();
    const Bitmap screen = game->Picture();

    // The screenshots go to a folder under HOME, so a temporary one keeps them out of the real
    // home.
    setenv("HOME", home.Path().c_str(), 1);
    // S goes down before Shift here, which must not save a picture. Shift then stays down, so each
    // S press in the loop saves one, two in all.
    game->Key("S", true);
    game->Step(0.05);
    game->Key("Left Shift", true);
    game->Step(0.05);
    game->Key("S", false);
    game->Picture();
    for (int shot = 0; shot < 2; ++shot) {
        game.PressKey("S");
        game->Picture();
        game->Picture();
    }
    setenv("HOME", realHome.c_str(), 1);

    EXPECT_EQ(testing::LogWatch::Take("Screenshot saved to: "), 2);
    EXPECT_EQ(LoadPng(home.Path() / "Downloads/Quarrow/gameplay_screenshot(1).png").Size(), screen.Size());
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
