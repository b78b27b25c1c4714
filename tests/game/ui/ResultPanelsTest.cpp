/*
 * Covers what follows the end of a level: the plain rules for the ranking and the feature
 * progress, then the success and fail screens played through HudScenario. A win is collected with
 * or without an ad, a loss is continued or given up, and the player's coins, lives and level must
 * show one payment or charge for each choice. The fail tests use a level made short with
 * Lasting(2), so that time runs out soon.
 */
#include <gmock/gmock.h>

#include "game/ui/results/FeatureProgress.h"
#include "game/ui/results/SuccessPanel.h"
#include "tests/game/ui/HudScenario.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using namespace testing;

TEST(SuccessRules, TheRankingIsDrawnFromTheBandOfTheSecondsLeft) {
    struct Case {
        int secondsLeft, least, most;
    };
    // The cases sit on both sides of each border: 31 seconds gives 95 to 99, 15 to 30 gives 90 to
    // 96, 5 to 14 gives 70 to 90, and 4 falls to 60 to 80.
    for (const auto [secondsLeft, least, most] :
         {Case{31, 95, 99}, {30, 90, 96}, {15, 90, 96}, {14, 70, 90}, {5, 70, 90}, {4, 60, 80}}) {
        std::set<int> drawn;
        // The set keeps the draws sorted, so its ends are the least and the most. The widest band
        // has 21 values, and 500 draws are enough to meet both ends almost surely.
        for (int draw = 0; draw < 500; ++draw) drawn.insert(SuccessPanel::CalculateFakePercent(secondsLeft));
        EXPECT_EQ(std::pair(*drawn.begin(), *drawn.rbegin()), std::pair(least, most)) << secondsLeft;
    }
}

TEST(SuccessRules, ProgressRunsFromTheLastFeatureToTheFirstListedOfTheNext) {
    const auto at = [](int level, const char* image) { return FeatureIntroduction{"", "", ui::Sprite(image), level}; };
    const std::vector features{at(11, "b"), at(7, "a"), at(11, "c")};
    const auto describe = [&](int wonLevel) {
        const auto progress = FeatureProgress::After(wonLevel, features);
        return progress ? fmt::format("{} {}/{}", progress->nextImage.Name(), progress->done, progress->span) : "none";
    };
    // Winning 7 counts from a at 7 to b at 11: the span is 4 and one step is done. The list is
    // unsorted, and b and c share level 11, so b is chosen for standing first; after 11 nothing is
    // left.
    for (const auto& [wonLevel, expected] :
         {std::pair{0, "a 1/7"}, {7, "b 1/4"}, {9, "b 3/4"}, {10, "b 4/4"}, {11, "none"}})
        EXPECT_EQ(describe(wonLevel), expected);
}

TEST(SuccessScreen, ACollectedWinIsKeptWholeAndOnceWhenThePlayerLeavesDuringTheCoins) {
    HudScenario game(R"({"currentLevel": 2})");
    game.Win();
    game.Tap("collectBtn");
    game->Background(5);
    EXPECT_EQ(game.SavedPlayer()["currentLevel"], 3);
    EXPECT_EQ(game.SavedPlayer()["coinInfo"]["TotalCoin"], 450);

    // The screen counts levels from one and the data from zero, so Level 4 is stored as 3.
    game.WaitForText("Level\n4");
    EXPECT_EQ(game.Player().currentLevel, 3);
}

TEST(SuccessScreen, AnAdDoublesTheRewardAndNothingIsPaidAfterIt) {
    HudScenario game(R"({"currentLevel": 9, "featureIntroduced": ["Elevator"]})");
    game.Win();
    game.Tap("collectBtnRWAd");
    game.WatchAd();
    game.Hud().successPanel->CollectReward(false, 0, {});
    EXPECT_EQ(game.Player().Coin(), 500);
    EXPECT_EQ(game.Player().GetAdsCountByType(RewardAdsType::RW_MULTIPLY_COIN)->currentCountToday, 1);

    game.WaitForText("Level\n11");
    EXPECT_TRUE(game.Player().rated) << "every tenth level asks for a rating";
    EXPECT_EQ(game.Journal("store").size(), 2u);
}

TEST(SuccessScreen, TheDaysFirstAdBreakIsFollowedByTheOfferToRemoveAds) {
    HudScenario game(R"({"currentLevel": 23})");
    game.Win();
    game.Tap("collectBtn");
    game.WaitForText("Back in a moment!");
    game.Tap("closeAd");
    game.WaitForControl("wenmar.removeads2/OnPurchase");
    EXPECT_TRUE(game.Player().showNoAdPackToday);
    EXPECT_EQ(game.Player().interLevelCooldown, 1);
}

TEST(FailScreen, ADoubleTapContinuesOnceAndTakesOneLife) {
    HudScenario game(R"({"coinInfo": {"earnedCoin": 4600}})", Lasting(2));
    game.RunOutOfTime();
    game.DoubleTap("OnContinue");
    EXPECT_EQ(game.Player().Coin(), 4100);
    EXPECT_EQ(game.Countdown(), "00:20");

    game.WaitForText("1900");
    game.DoubleTap("OnGiveUp");
    EXPECT_EQ(game.Player().lifeInfo.life, 4);
    EXPECT_THAT(game.Player().attemptedLevels, ElementsAre(0, 0));
}

TEST(FailScreen, AnAdOrABundleContinuesAndTheBackdropGivesUpThenLeaves) {
    HudScenario game(R"({"currentLevel": 16})", Lasting(2));
    game.RunOutOfTime();
    game.Tap("FailPanel/rwAdsButton");
    game.WatchAd();
    EXPECT_EQ(game.Events("level_track").back()["revive_type"], "RwAd");

    game.Tap("wenmar.revive/OnPurchase");
    game.WaitUntil("the level to go on", [&] {
        // The panel comes up some time after the purchase, so each poll taps it away if it is
        // there before asking whether the level runs.
        if (const auto close = game.FindControl("IAPSuccessPanel/OnContinue")) game.TapAt(*close);
        return game.Hud().IsLevelRunning();
    });
    EXPECT_EQ(game.Hud().CachedLevelRuntimeData()->revivesUsed, 2);

    game.Tap("BackPanelTap");
    game.WaitForControl("OnRetry");
    EXPECT_FALSE(game.Shows("-1")) << "the bundle has brought infinite lives";
    game.Tap("BackPanelTap");
    game.WaitForControl("playButton");
    EXPECT_EQ(game.Player().lifeInfo.life, 5);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts::UI
