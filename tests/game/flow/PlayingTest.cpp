/*
 * Plays levels with scripted drags and taps on named controls, then checks the texts on screen,
 * the analytics events and the saved player. Seeds, services and options are set before the game
 * starts, and waits are counted in game time. Many checks compare the live player with the save,
 * which can lag behind it, so the moment at which a test reads the save matters.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/data/Configurations.h"
#include "tests/support/LevelScenario.h"
#include "tests/support/LogWatch.h"

namespace testing {
namespace {

using engine::Json;

/// The level events so far in short: "_start 0", "_end 0 _lose Time Out!", "_revive 0 Coin".
std::vector<std::string> LevelEvents(const Scenario& game) {
    std::vector<std::string> events;
    for (const Json& event : game.Events("level_track")) {
        std::string line = event.at("action_name");
        // The keys are read in this fixed order, and a missing or empty one leaves no gap, so a
        // win reads "_end 0 _win".
        for (const char* key : {"level", "result", "lose_reason", "revive_type"}) {
            if (const std::string value = event.value(key, ""); !value.empty()) line += " " + value;
        }
        events.push_back(line);
    }
    return events;
}

/// A first session would add the starting coins.
std::string WithCoins(int coins) {
    return fmt::format(R"({{"coinInfo": {{"earnedCoin": {}}}, "dayAndSession": {{"sessionCount": 1}}}})", coins);
}

// Reads the save and not the live player, so the change in question must have been saved before
// the call.
int SavedCoins(const Scenario& game) {
    return game.SavedPlayer()["coinInfo"]["TotalCoin"];
}

TEST(Playing, ANewPlayerWinsTheFirstLevelCollectsAndFindsItAllAgainNextDay) {
    Scenario game;
    game.Launch();
    game.WaitForText("CORVANE");
    game.WaitForText("Loading...");
    game.WaitForText("Level\n1");
    EXPECT_EQ(game.Events("loading_screen").size(), 1u);
    const int startingCoins = LevelScenario::Player().coinInfo.TotalCoin();

    Finger(*game).Drag(0, {{2, 6}});
    game.WaitForText("First try!");
    EXPECT_EQ(game.TextOf("collectBtn"), "50");
    EXPECT_EQ(SavedCoins(game), startingCoins) << "the panel saves before anything is paid";

    game.Tap("collectBtn");
    game.WaitForText("Level\n2");
    EXPECT_THAT(LevelEvents(game), ElementsAre("_start 0", "_end 0 _win", "_start 1"));
    EXPECT_EQ(game.Events("level_track")[1]["block_remain"], "0");

    // Levels count from 0 in the data and from 1 on screen, so the saved `currentLevel` of 1 is
    // shown as "Level 2". The live player has already counted the new day, while the save still
    // holds the old count, hence the + 1 below.
    game.Restart(24 * 3600);
    game.WaitForText("Level\n2");
    EXPECT_EQ(game.SavedPlayer()["currentLevel"], 1);
    EXPECT_EQ(game.SavedPlayer()["playedLevels"], Json::array({0}));
    EXPECT_EQ(SavedCoins(game), startingCoins + 50);
    EXPECT_EQ(LevelScenario::Player().dayAndSession.dayCount,
              game.SavedPlayer()["dayAndSession"]["dayCount"].get<int>() + 1);
}

TEST(Playing, WithAnalyticsOffTheGamePlaysOnItsOwnValues) {
    Scenario game;
    game.SetServices(R"({"analytics": {"available": false}})");
    game.Launch();
    game.WaitForText("Level\n1");
    Finger(*game).Drag(0, {{2, 6}});
    game.Tap("collectBtn");
    game.WaitForText("Level\n2");
    // Gives the remote config's wait time to run out, so that its timeout message is in the log
    // before the checks.
    game->Step(10);

    EXPECT_FALSE(Scripts::Configurations::IsInitialized());
    for (const char* call : {"fetchRemoteConfig", "getInstallationId"})
        EXPECT_THAT(game.Journal("analytics", call), IsEmpty());
    EXPECT_EQ(LogWatch::Take("Could not resolve all Firebase dependencies: UnavailableDisabled"), 2);
    EXPECT_EQ(LogWatch::Take("FirebaseRemoteConfig is not initialized."), 1);
    EXPECT_EQ(LogWatch::Take("RemoteConfig data fetch timeout."), 1);
}

TEST(Playing, TheCountdownWaitsForTheFirstPickAndStandsStillInThePauseAndTheBackground) {
    LevelScenario game(Lasting(90));
    game.StartLevel();
    // Three idle seconds leave the 90 at "01:30", because the clock starts with the first pick.
    game->Step(3);
    EXPECT_EQ(game.Countdown(), "01:30");

    game.StartCountdown();
    game.WaitForText("01:28", 3);
    game.Tap("settingButton");
    // Neither the 5 seconds in the pause nor the 600 in the background may come off the clock.
    // Closing the panel must then bring "01:27" within 2 seconds, so the clock really runs on.
    game->Step(5);
    game->Background(600);
    EXPECT_EQ(game.Countdown(), "01:28");
    EXPECT_FALSE(game.SavedText("SaveData").empty());

    game.Tap("SettingsPanel/Close");
    game.WaitForText("01:27", 2);
}

TEST(Playing, ATimeOutCanBeContinuedForCoinsAtARisingPrice) {
    LevelScenario game(Lasting(3));
    game.SeedPlayer(WithCoins(1000));
    game.StartLevel();
    game.RunOutOfTime();
    game->Step(1);
    EXPECT_TRUE(game.Shows("Get 20seconds to keep playing!"));
    EXPECT_TRUE(game.Shows("900"));
    EXPECT_EQ(game.Events("level_track").back()["duration"], "3");

    // The first continue costs 900 of the 1000 coins and sets the clock to 20 seconds. The second
    // costs 1900, and with 100 coins left the tap opens the shop instead, so no second "_revive"
    // is logged.
    game.Tap("OnContinue");
    EXPECT_EQ(game.Countdown(), "00:20");
    game.WaitForText("1900");
    game.Tap("OnContinue");
    game.WaitForControl("MinishopPanel/Close");

    game->Quit();
    EXPECT_EQ(SavedCoins(game), 100);
    EXPECT_THAT(LevelEvents(game),
                ElementsAre("_start 0", "_end 0 _lose Time Out!", "_revive 0 Coin", "_end 0 _lose Time Out!"));
}

TEST(Playing, GivingUpCostsALifeAndTheRetryStartsAfresh) {
    LevelScenario game(Lasting(6));
    game.StartLevel();
    // One seat is moved before the time runs out, so the win after the retry also needs the board
    // back in its first state, not just a full clock.
    game.finger.Drag(1, {{4, 0}});
    game.RunOutOfTime();
    game.Tap("OnGiveUp");
    game.Tap("OnRetry");

    game.WaitForLevel();
    // The clock must still read the full 6 seconds here, since the new attempt has had no pick
    // yet. The retry is logged as a second "_end" with "Restart Level", without another "_start".
    game->Step(2);
    EXPECT_EQ(game.Countdown(), "00:06");
    game.Win();
    game.WaitForText("Well done!");
    EXPECT_EQ(game.SavedPlayer()["lifeInfo"]["life"], 4);
    EXPECT_THAT(LevelEvents(game),
                ElementsAre("_start 0", "_end 0 _lose Time Out!", "_end 0 _lose Restart Level", "_end 0 _win"));
}

TEST(Playing, WithoutLivesThePlayerWaitsAtHomeUntilOneHasGrownBack) {
    LevelScenario game(Lasting(2));
    game.SeedPlayer(R"({"currentLevel": 2, "lifeInfo": {"life": 1, "regenLifeTimer": 1800}})");
    game.StartLevel();
    game.RunOutOfTime();
    // Giving up takes the one life that was seeded, so both the retry and the play button at home
    // must end at "Out of lives".
    game.Tap("OnGiveUp");
    game.Tap("OnRetry");
    game.WaitForText("Out of lives");
    game.Tap("AddMoreLives/Close");
    game.Tap("retryCloseBtn");

    game->Step(2);
    game.Tap("playButton");
    game.WaitForText("Out of lives");
    EXPECT_EQ(LevelEvents(game).back(), "_end 2 _lose Time Out!");

    // The 1800 seconds away match the seeded `regenLifeTimer`, enough for one life. The save still
    // holds 0 because it was written before the break, while the live player has already received
    // the life. Level index 2 is shown as "Level 3".
    game.Restart(1800);
    EXPECT_EQ(game.SavedPlayer()["lifeInfo"]["life"], 0);
    game.WaitForText("Level\n3");
    game.WaitForLevel();
    EXPECT_GT(game.Player().lifeInfo.life, 0);
}

/// The green settler has no seat, so its bomb ticks to the end once a move has been made.
Scripts::LevelData LevelWithBomb(int bombSeconds) {
    Scripts::LevelData level = Lasting(60, "| g . .\n| A . r\nA red");
    // Only the settler above row 0, the green one, gets a bomb. The red one in row 0 gets 0, which
    // means no bomb, so it can be seated without a hurry.
    for (Scripts::SettlerData& settler : level.settlers) settler.bombTimer = settler.gridPos.y > 0 ? bombSeconds : 0;
    return level;
}

TEST(Playing, ABombLosesTheLevelAndAContinueAddsToTheTimeLeft) {
    LevelScenario game(LevelWithBomb(4));
    game.SeedPlayer(WithCoins(900));
    game.StartLevel();
    game.finger.Drag(0, {{2, 0}});
    game.WaitForControl("OnContinue");
    EXPECT_EQ(LevelEvents(game).back(), "_end 0 _lose Bomb Detonated!");
    EXPECT_EQ(game.Countdown(), "00:56");

    // The bomb went off after 4 of the 60 seconds, which left 56. The continue adds 20 to that, so
    // 76 seconds show as "01:16", where a time-out would start from zero.
    game.Tap("OnContinue");
    EXPECT_EQ(game.Countdown(), "01:16");
    EXPECT_EQ(game.Events("level_track").back()["revive_reason"], "Time out");
}

TEST(Playing, AWinThatABombSwallowedIsGivenAtTheContinue) {
    LevelScenario game(LevelWithBomb(4));
    game.SeedPlayer(WithCoins(900));
    game.StartLevel();
    game.finger.Drag(0, {{2, 0}});
    // The seat is held until the bomb shows its last second and is let go 0.4 seconds later. The
    // red settler then fills it so late that the bomb goes off before the win is given. Waiting
    // for the text "1" keeps this timing tied to the bomb itself.
    game.finger.PickUp(0);
    game.WaitUntil("the bomb's last second", [] {
        return std::ranges::any_of(BoardView::Board().Settlers(),
                                   [](auto settler) { return settler->bombTimerText->Content() == "1"; });
    });
    game->Step(0.4);
    game.finger.Lead({{4, 0}});
    game.finger.Release();
    // With no seat left there is nothing more to play, so the win must come from the continue
    // alone, without another move.
    game.WaitUntil("the last seat to leave", [] { return BoardView::Board().Seats().empty(); });

    game.Tap("OnContinue");
    game.WaitForControl("collectBtn", 5);
    EXPECT_THAT(LevelEvents(game),
                ElementsAre("_start 0", "_end 0 _lose Bomb Detonated!", "_revive 0 Coin", "_end 0 _win"));
}

class BuyingABooster : public TestWithParam<int> {};

TEST_P(BuyingABooster, PaysForThreeAndUsesOneAtOnce) {
    const int index = GetParam();
    LevelScenario game;
    game.SeedPlayer(R"({"currentLevel": 3, "boosterUnlocked": [true, true, true]})");
    game.SeedPlayer(WithCoins(2000));
    game.StartLevel();
    game.Tap(fmt::format("ActivateBooster{}", index));
    game.Tap("OnBuy");

    if (index == TestBoard::kFreeze) {
        game.WaitUntil("the freeze", [&] { return !game.TextOf("levelTimerFreezeText").empty(); });
        const std::string frozenAt = game.Countdown();
        // The countdown must stand still for these 8 seconds and move again within the next 4, so
        // the freeze has to end between the two checks.
        game->Step(8);
        EXPECT_EQ(game.Countdown(), frozenAt);
        game->Step(4);
        EXPECT_NE(game.Countdown(), frozenAt);
        // The freeze removes nothing from the board, so the red seat is played by hand here. The
        // other boosters close it in the branch below, and each case then goes on with one seat
        // left.
        game.finger.Drag(0, {{4, 2}});
    } else {
        game.WaitForText(index == TestBoard::kHammer ? "Pick a Dude" : "Pick a Hole");
        game.finger.Tap(index == TestBoard::kHammer ? engine::Vec2(4, 2) : engine::Vec2(0, 2));
        game.WaitUntil("the red seat to close", [] { return BoardView::Board().Seats().size() == 1; });
    }
    game.finger.Drag(1, {{4, 0}});
    game.WaitForControl("collectBtn");

    // Three are bought and one is used at once, which leaves 2. The prices differ by index, so the
    // 2000 coins drop to 1100, 800 or 400.
    EXPECT_EQ(game.SavedPlayer()["boosterOwned"][index], 2);
    EXPECT_EQ(SavedCoins(game), 2000 - (std::array{900, 1200, 1600}[index]));
    const char* counter = std::array{"timer_count", "hammer_count", "wand_count"}[index];
    EXPECT_EQ(game.Events("level_track").back()[counter], "1");
    EXPECT_FALSE(game.Events("booster_track").empty());
}

INSTANTIATE_TEST_SUITE_P(Playing, BuyingABooster, Values(TestBoard::kFreeze, TestBoard::kHammer, TestBoard::kWand));

TEST(Playing, AFreezeThatEndsUnderThePauseTakesItsViewAway) {
    LevelScenario game;
    game.SeedPlayer(R"({"currentLevel": 3, "boosterUnlocked": [true, true, true], "boosterOwned": [1, 0, 0]})");
    game.StartLevel();
    game.Tap("ActivateBooster0");
    game.WaitUntil("the freeze", [&] { return !game.TextOf("levelTimerFreezeText").empty(); });
    game.Tap("settingButton");
    // Twelve seconds outlast the freeze, so it ends while the settings panel is open.
    game->Step(12);
    EXPECT_EQ(game.TextOf("levelTimerFreezeText"), "");
}

TEST(Playing, ARestartEndsAFreezeInEitherOfItsPhases) {
    // The two times put the restart into an early and a later phase of the freeze.
    for (const double secondsIn : {0.3, 2.0}) {
        LevelScenario game(Lasting(90));
        game.SeedPlayer(R"({"currentLevel": 3, "boosterUnlocked": [true, true, true], "boosterOwned": [2, 0, 0]})");
        game.StartLevel();
        game.Tap("ActivateBooster0");
        game->Step(secondsIn);
        game.Tap("replayButton");
        game.Tap("OnOk");
        game.WaitForLevel();

        game.StartCountdown();
        // The new attempt must lose 2 seconds within 3, which it could not do under a freeze left
        // over from before the restart.
        game.WaitForText("01:28", 3);
        EXPECT_EQ(game.TextOf("levelTimerFreezeText"), "");
        game.Tap("ActivateBooster0");
        // Two freezes were seeded, one per attempt. A count of 0 proves that the second tap used
        // one up.
        EXPECT_EQ(game.Player().boosterOwned[0], 0) << "the next freeze is a new one";
    }
}

TEST(Playing, ARemoteSkinThatDoesNotExistGivesTheFirst) {
    const auto backgroundOf = [](int skinID) {
        LevelScenario game;
        game.SetServices(fmt::format(R"({{"remoteConfig": {{"values": {{"backgroundSkinID": "{}"}}}}}})", skinID));
        game.StartLevel();
        // The configuration passes even an unknown ID through unchanged, so falling back to the
        // first skin is left to the code that applies it.
        EXPECT_EQ(Scripts::Configurations::BACKGROUND_SKIN_ID(), skinID);
        return BoardView::Board().mainCamera->backgroundColor;
    };
    const engine::Color first = backgroundOf(0);
    // Without two skins that differ, the comparison with the first colour below would prove
    // nothing.
    EXPECT_NE(backgroundOf(1), first);
    for (const int skinID : {-1, 99}) EXPECT_EQ(backgroundOf(skinID), first) << skinID;
}

TEST(DeveloperKeys, DoNothingUnlessTheKeyboardIsAttached) {
    LevelScenario game;
    game.StartLevel();
    game.PressKey("F1");
    EXPECT_THAT(LevelEvents(game), ElementsAre("_start 0"));
}

TEST(DeveloperKeys, NeedALevelThatHasNoResultYet) {
    LevelScenario game;
    game.options.game.dev = true;
    game.Start();
    // These keys come before the level is ready. Both seats must still be there afterwards.
    for (const char* key : {"F1", "F2", "F4", "Q", "E", "R"}) game.PressKey(key);
    game.WaitForLevel();
    EXPECT_EQ(BoardView::Board().Seats().size(), 2u);

    // The first F1 wins the level, and the three keys after it must change nothing, so the events
    // hold a single "_end".
    for (const char* key : {"F1", "F2", "F1", "F4"}) game.PressKey(key);
    game.WaitForControl("collectBtn");
    EXPECT_THAT(LevelEvents(game), ElementsAre("_start 0", "_end 0 _win"));
}

}  // namespace
}  // namespace testing
