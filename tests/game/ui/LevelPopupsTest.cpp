/*
 * Exercises the popups that open over a level: booster packs, lives, unlock panels, an area unlock
 * and the star rating. A test seeds a player as JSON, taps controls by name, steps the game on and
 * compares the player or the visible text. Two risks run through the tests: a double tap that pays
 * twice, and a quit or restart that loses or repeats a grant. In several of them the replay button
 * is the sign of whether a popup still blocks the level.
 */
#include <gmock/gmock.h>

#include "game/data/Database.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/economy/AddMoreLives.h"
#include "game/ui/rating/RateBox.h"
#include "game/ui/tutorial/FeatureUnlockPopup.h"
#include "tests/game/ui/HudScenario.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using namespace testing;

// The stock is still 0 after the double tap because the pack is in flight; the quit must credit it
// all the same. One charge takes 4600 coins to 3400, where a second would leave 2200.
TEST(BoosterPopup, ADoubleTapBuysOnePackWhichAQuitInMidFlightKeeps) {
    HudScenario game(R"({"boosterUnlocked": [true, true, true], "coinInfo": {"earnedCoin": 4600}})");
    game.Tap("ActivateBooster2");
    game.DoubleTap("OnBuy");
    EXPECT_EQ(game.Player().boosterOwned[2], 0);

    game->Quit();
    EXPECT_EQ(game.SavedPlayer()["coinInfo"]["TotalCoin"], 3400);
    EXPECT_EQ(game.SavedPlayer()["boosterOwned"][2], 3);
}

// Replaying before the pack lands starts a new attempt. The three Hammers still go into the stock,
// but the prompt to pick a target must not open there.
TEST(BoosterPopup, APackThatLandsInTheNextAttemptIsCreditedButNotUsed) {
    HudScenario game(R"({"boosterUnlocked": [true, true, true], "coinInfo": {"earnedCoin": 4600},
                         "lifeInfo": {"infiniteLifeTime": 900}})");
    game.Tap("ActivateBooster1");
    game.Tap("OnBuy");
    game.Tap("replayButton");
    game->Step(4);
    EXPECT_EQ(game.Player().boosterOwned[1], 3);
    EXPECT_FALSE(game.Shows("Pick a Dude"));
}

TEST(BoosterPopup, HoldsTheCountdownAlsoWhileTheMiniShopStandsOverIt) {
    HudScenario game(R"({"boosterUnlocked": [true, true, true]})");
    game.StartCountdown();
    game.Tap("ActivateBooster0");
    const std::string heldAt = game.Countdown();
    // The 400 coins of this player do not buy the pack, so the tap opens the mini shop; the
    // unchanged balance below confirms that nothing was sold.
    game.Tap("OnBuy");
    game.Tap("MinishopPanel/Close");
    game->Step(3);
    EXPECT_EQ(game.Countdown(), heldAt);
    EXPECT_EQ(game.Player().Coin(), 400);

    game.Tap("AddMoreBoosterPopup/Close");
    game->Step(2);
    EXPECT_NE(game.Countdown(), heldAt);
}

TEST(LivesPopup, SellsOneLifeForAnAdOrAllForCoinsAndNothingToAFullHeart) {
    HudScenario game(
        R"({"currentLevel": 6, "lifeInfo": {"life": 2, "regenLifeTimer": 1500}, "coinInfo": {"earnedCoin": 1600}})");
    // Collects the callbacks in order, so a double tap that reported twice would show as an extra
    // word.
    std::string outcomes;
    const auto open = [&] {
        game->Step(1);
        game.Hud().universalUI->addMoreLivesPopup->Init([&] { outcomes += "ok "; }, [&] { outcomes += "cancel "; },
                                                        false);
    };

    open();
    game.WaitForText("Next life in", 1);
    game.Tap("AddMoreLives/rwAdsButton");
    game.WatchAd();
    EXPECT_EQ(game.Player().lifeInfo.life, 3);

    open();
    game.DoubleTap("AddMoreLives/Buy");
    EXPECT_EQ(game.Player().lifeInfo.life, 5);

    open();
    game.Tap("AddMoreLives/Buy");
    game.WaitForText("Maximum lives reached", 1);
    EXPECT_TRUE(game.Shows("Full!"));
    EXPECT_FALSE(game.Shows("Next life in")) << "it would read as one sentence with Full!";
    game.DoubleTap("AddMoreLives/Close");
    EXPECT_EQ(outcomes, "ok ok cancel ");
    EXPECT_EQ(game.Player().Coin(), 1100);
}

TEST(LivesPopup, TheDaysLastAdIsTheLastAlsoAfterARestartUntilTheNextDay) {
    LevelScenario game;
    game.options.clock = platform::DateTime::FromLocal(2027, 1, 15, 12);
    game.SeedPlayer(R"({"currentLevel": 6})");
    game.StartLevel();
    for (int ad = 1; ad < 10; ++ad) PlayerData::Current().IncreaseAdsCountByType(RewardAdsType::RW_BUY_LIFE);

    // Nine ads are already counted. Starting from noon, the first round at about 13:00 watches the
    // tenth and gains a life, the second at about 14:00 meets the limit, and the third, at about
    // 02:00 the next day, may watch again.
    for (const auto& [hoursAway, livesAfter] : {std::pair{1, 2}, {1, 1}, {12, 2}}) {
        game.Restart(hoursAway * 3600);
        game.WaitForLevel();
        // Leaves exactly one life, whatever the hours away have restored, because replay then
        // brings up AddMoreLives.
        PlayerData::Current().lifeInfo.RemoveLife(game.Player().lifeInfo.life - 1);
        game.Tap("replayButton");
        game.Tap("AddMoreLives/rwAdsButton");
        game->Step(1);
        EXPECT_EQ(game.Shows("Daily ad limit reached!"), livesAfter == 1);
        game->Step(3);
        // At the limit no ad opens, so there is nothing to close.
        if (game.CanTap("closeAd")) game.Tap("closeAd");
        game->Step(0.1);
        EXPECT_EQ(game.Player().lifeInfo.life, livesAfter);
    }
}

TEST(BoosterUnlock, AddsToTheStockAndLeavesOnlyItsButtonToTap) {
    HudScenario game(R"({"currentLevel": 11, "boosterOwned": [0, 5, 0]})");
    EXPECT_FALSE(game.CanTap("replayButton"));
    game.DoubleTap("BoosterUnlockPanel/Close");
    game.WaitForText("Tap on Hammer to try it out");
    EXPECT_EQ(game.Player().boosterOwned[1], 7);
    EXPECT_FALSE(game.CanTap("replayButton") || game.CanTap("ActivateBooster0"));

    game.Tap("ActivateBooster1");
    game.WaitForText("Pick a Dude", 1);
    EXPECT_FALSE(game.Shows("Tap on Hammer to try it out"));
}

// Restarting without closing the panel shows that the two boosters are granted before it is
// dismissed.
TEST(BoosterUnlock, KeepsItsStarterStockWhenThePlayerQuitsAtThePanel) {
    HudScenario game(R"({"currentLevel": 7})");
    game.WaitForControl("BoosterUnlockPanel/Close");
    game.Restart();
    game.WaitForLevel();
    EXPECT_EQ(game.Player().boosterOwned[0], 2);
    EXPECT_TRUE(game.CanTap("replayButton")) << "it is not unlocked a second time";
}

TEST(MechanicIntroduction, LocksTheLevelUntilItHasBeenReadAndComesOnce) {
    HudScenario game(R"({"currentLevel": 4})");
    const std::string name = Database::Instance().featureIntroductions.front().featureName;
    EXPECT_FALSE(game.CanTap("replayButton"));
    game.WaitForText(name);
    game.Tap("MechanicIntroducingPanel/Close");
    game.WaitForControl("replayButton", 1);

    game.Restart();
    game.WaitForLevel();
    EXPECT_TRUE(game.CanTap("replayButton"));
}

TEST(UnlockArea, StaysOpenUntilItsAdHasPaid) {
    HudScenario game("{}");
    int unlocks = 0;
    game.Hud().ShowUnlockAreaPopup([&] { ++unlocks; });
    game.Tap("UnlockAreaPopup/WatchAd");
    // Closed straight away, the ad does not pay: the callback stays silent and the popup stays up
    // for another try.
    game.Tap("closeAd");
    game->Step(5);
    EXPECT_EQ(unlocks, 0);

    game.Tap("UnlockAreaPopup/WatchAd");
    game.WatchAd();
    game.WaitForControl("replayButton", 1);
    EXPECT_EQ(unlocks, 1);
}

TEST(StarPanel, AsksForFeedbackBelowFiveStarsAndMakesWayForTheNextPopup) {
    HudScenario game("{}");
    UniversalUI& popups = *game.Hud().universalUI;
    popups.RequestShowPopup(popups.rateBox);
    popups.challengeUnlockPopup->Init();

    // The order counts: three stars ask for feedback, five thank the player, and one star after
    // that keeps the thanks.
    for (const auto& [star, title] :
         {std::pair{"SetStar3", "Feedback"}, {"SetStar5", "Awesome!"}, {"SetStar1", "Awesome!"}}) {
        game.Tap(star);
        game->Step(1);
        EXPECT_TRUE(game.Shows(title)) << star;
    }
    EXPECT_TRUE(game.Player().rated);

    game.Tap("submitBtn");
    game.Tap("FeatureUnlockPopup/Close");
    game.WaitForControl("replayButton", 1);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts::UI
