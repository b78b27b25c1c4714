/*
 * Runs the whole game to check the home screen, its popups and the settings. A test seeds the
 * player, season, links or server first, because the game reads them as it starts, and then taps
 * controls by name and waits for controls or texts. Restarting the game within a test shows what
 * was really saved. The Settings tests share the Home fixture under a second suite name.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/render/Quality.h"
#include "engine/ui/Survey.h"
#include "game/data/Database.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/home/MenuUI.h"
#include "game/ui/settings/SettingsPanel.h"
#include "tests/support/HomeScenario.h"
#include "tests/support/LogWatch.h"
#include "tests/support/LoopbackGameServer.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using testing::HomeScenario;

class Home : public testing::Test {
protected:
    // Tests begin without a season; the one that needs it seeds it before starting.
    Home() { game.WithoutSeason(); }

    // Fetches the player anew for each use, so no reference is carried over a restart.
    static const PlayerData& Player() { return PlayerData::Current(); }

    HomeScenario game;
};

TEST_F(Home, StaysHiddenInTheFirstLevelsUntilThePlayerAsksOrHasNoLives) {
    game.SeedPlayer(R"({"currentLevel": 3})");
    game.Start();
    // The check inside the condition runs at each poll, so a home screen that appears for only a
    // moment on the way to the level is noticed too.
    game.WaitUntil("the level", [&] {
        EXPECT_FALSE(game.CanTap("playButton"));
        return game.CanTap("replayButton");
    });

    // The game is stopped before the new seed is written, so it cannot save its old state over it.
    game->Quit();
    game.SeedPlayer(R"({"lifeInfo": {"life": 0, "regenLifeTimer": 900, "infiniteLifeTime": 600}})");
    game.Restart();
    game.WaitAtHome();
    // There is no life left, but infinite time is, so the level starts without an offer of lives
    // in between.
    game.Tap("playButton");
    game.WaitForControl("replayButton");
}

TEST_F(Home, ShowsTheComingLevelsAndStartsOneThatNoneOfItsControlsCover) {
    game.Start();
    game.WaitForControl("playButton");
    const Ref<MenuUI> menu = Scenes::FindComponent<MenuUI>();
    // Text that is not a number leaves the level at 15.
    menu->CheatLevel("a lot");
    EXPECT_EQ(Player().currentLevel, 15);
    menu->CheatLevel("33");
    game->Step(1);
    // A level of 33 is shown as 34: the boxes show one more than the number that was typed.
    EXPECT_EQ(game.TextOf("currentLevelBox"), "Hard\n34");
    EXPECT_EQ(game.TextOf("nextLevelBox"), "Super Hard\n35");
    EXPECT_EQ(game.TextOf("nextNextLevelBox"), "Level\n36");
    EXPECT_EQ(game.TextOf("playButton/Hard"), "Play");

    // The starter offer falls due during the characters' jump, and must not open over the level.
    const Vec2 play = game.WaitForControl("playButton");
    // The spot is kept from before the first tap, so the second lands on the same place even if
    // the button has gone. A single level_track event shows that the level began once.
    game.TapAt(play);
    game.TapAt(play);
    game.WaitForControl("replayButton");
    // Leaves time for a late offer to open. Every control still on screen must then belong to the
    // level.
    game->Step(3);
    EXPECT_EQ(game.Events("level_track").size(), 1);
    for (const auto& control : ui::Survey::Controls()) EXPECT_THAT(control.path, testing::HasSubstr("GameplayUI"));
}

TEST_F(Home, PlayingWithoutLivesOffersThemAndThenStarts) {
    game.SeedPlayer(R"({"lifeInfo": {"life": 0, "regenLifeTimer": 900}})");
    game.StartAtHome();
    game.Tap("playButton");
    // Buying goes straight on to the level; play is not tapped again.
    game.Tap("AddMoreLives/Buy");
    game.WaitForControl("replayButton");
}

TEST_F(Home, EveryScreenCanBeLeftByTouch) {
    game.SeedSeason();
    game.SeedPlayer(R"({"currentLevel": 18})");
    game.StartAtHome();
    // This offer opens by itself at home and would cover the controls of the trips.
    game.Tap("SalePack/Close");
    // Opened by a direct call, since no trip taps it open. The first trip closes it and therefore
    // has to come first.
    Scenes::FindComponent<MenuUI>()->OpenLevelCheat();
    // Each trip starts at home and lists the taps that lead away and back. The last one opens two
    // layers and closes the upper one first.
    const std::vector<std::vector<std::string_view>> trips{
        {"cheatLevelPanel/Close"},
        {"ShopTabButton", "HomeTabButton"},
        {"OpenSetting", "SettingsPanel/Close"},
        {"LifeBox", "AddMoreLives/Close"},
        {"StarterPackShortcutButton", "SalePack/Close"},
        {"RemoveAdsShortcutButton", "SalePack/Close"},
        {"LunetShortcutButton", "activatePremiumButton", "PremiumOffer/Close", "Lunet/Header/Close"},
    };
    for (const auto& trip : trips) {
        for (std::string_view control : trip) {
            game.Tap(control);
            // Gives a panel time to finish opening or closing before the next tap.
            game->Step(0.6);
        }
        EXPECT_TRUE(game.CanTap("playButton") && game.CanTap("coinBox")) << trip.front();
        EXPECT_FALSE(game.CanTap("Close")) << trip.front();
    }
}

TEST_F(Home, TheCommunityPaysOnceFromEitherButtonAndEmptyLinksHaveNone) {
    // Only one link is set, so the privacy button must not be there to tap.
    game.SetResource("Settings/WebLinks.json", R"({"communityUrl": "https://example.org/friends"})");
    game.StartAtHome();
    game.Tap("OpenSetting");
    game.Tap("Community");
    EXPECT_FALSE(game.CanTap("PrivacyPolicy"));
    game.Tap("SettingsPanel/Close");
    game.Tap("FacebookBtn");
    EXPECT_THAT(testing::FakeShell::Installed().openedUrls,
                testing::ElementsAre("https://example.org/friends", "https://example.org/friends"));
    // Both buttons opened the link, but the 10 coins came once.
    EXPECT_EQ(Player().Coin(), HomeScenario::kCoins + 10);

    game.Restart();
    game.WaitForText("Visit");
}

using Settings = Home;

// The alias lets these tests report as their own suite while using the same fixture.
TEST_F(Settings, ActAtOnceAndSurviveARestartInBothParts) {
    const auto isMusicPlaying = [] { return Audio::AudioManager::Instance()->bgMusicAudioSource->IsPlaying(); };
    game.StartAtHome();
    EXPECT_TRUE(isMusicPlaying());
    // Music and haptics are switched off and the quality is set to level 1; sound effects are left
    // alone for the comparison in the level.
    for (const char* control : {"OpenSetting", "musicToggle2", "hapticToggle2", "SetQuality1"}) game.Tap(control);
    EXPECT_FALSE(game.CanTap("DeleteCloudData")) << "there is no server";
    EXPECT_TRUE(game.Shows("Ver.1.0.0"));
    EXPECT_FALSE(isMusicPlaying());
    const std::size_t haptics = game.Journal("haptics").size();
    game.Tap("SettingsPanel/Close");
    // Closing the panel is an ordinary tap, which must no longer buzz.
    EXPECT_EQ(game.Journal("haptics").size(), haptics);

    game.Restart();
    EXPECT_FALSE(isMusicPlaying());
    EXPECT_EQ(render::Quality::Level(), 1);
    game.WaitForLevel();
    game.Tap("settingButton");
    game.WaitForText("Pause");
    const Ref<SettingsPanel> panel = Scenes::FindComponent<SettingsPanel>();
    // The toggle ending in 1 stands for on, so it is set only for the sound effects.
    EXPECT_TRUE(panel->sfxToggle1->IsOn());
    EXPECT_FALSE(panel->musicToggle1->IsOn() || panel->hapticToggle1->IsOn());
    game.Tap("sfxToggle1");
    EXPECT_FALSE(Player().sfxOn);

    EXPECT_FALSE(game.CanTap("DeleteCloudData"));
    // The button cannot be tapped inside a level, so the method is called directly to show that it
    // refuses by itself as well.
    panel->DeleteCloudData();
    game.WaitForText("Please return to Home first");
    game.Tap("ReturnHome");
    game.Tap("LifeLostWarningPopup/OnOk");
    game.WaitForControl("playButton");
}

TEST_F(Settings, DeletingWipesTheDeviceOnlyAfterTheServerAndThenQuits) {
    testing::LoopbackGameServer server;
    game.options.game.server = server.Url();
    game.StartAtHome();
    // The game logs in when the server refuses its first push.
    for (const char* refusal : {"HTTP 401", "Access token expired!"}) testing::LogWatch::Allow(refusal);
    game->Background(1);
    game.Tap("OpenSetting");

    // Only the next request is refused. The device must keep its data, level 15 included, while
    // the second attempt below goes through.
    server.AnswerNext("by-user-id", {.status = 500});
    testing::LogWatch::Allow("500");
    game.Tap("DeleteCloudData");
    game.WaitForText("Failed to delete cloud data");
    EXPECT_EQ(Player().currentLevel, 15);

    game.Tap("DeleteCloudData");
    game.WaitForText("Data deleted, plase restart the game");
    game.Tap("SettingsPanel/Close");
    game.WaitForText("Please restart the game");
    // Passing through the background must not write the wiped data back before the game ends.
    game->Background(1);
    game->Step(2);
    EXPECT_FALSE(game->IsRunning());
    EXPECT_EQ(game.SavedText("SaveData"), "");
}

}  // namespace

}  // namespace Corvane::Quarrow::Scripts::UI
