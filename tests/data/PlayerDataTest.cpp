/*
 * Checks the player's saved state: lives and their timers, coins, purchases, the season pass and
 * the count of days. The fixture loads the data on a test platform whose clock the tests move by
 * hand, and runs one frame before a test begins. Some tests call the timer methods directly, while
 * others let frames run or send the game to the background and so go through TimeManager's events.
 * `lives` and `wallet` refer to parts of the one current player, so a change made through them is
 * seen by the player too.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "game/data/TimeManager.h"
#include "game/data/player/PlayerData.h"
#include "game/data/save/DataManager.h"
#include "telemetry/tracker/TrackerController.h"
#include "tests/support/Frames.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using testing::ElementsAre;
using testing::RunSeconds;
namespace LogWatch = testing::LogWatch;

constexpr int kDay = 24 * 3600;

class Player : public testing::Test {
protected:
    Player() {
        DataManager::Instance().Load();
        testing::RunFrames(1);
    }

    void GoAway(double seconds) const {
        // The clock has to move between the two calls, as the time away is what passes from pause
        // to return.
        FrameLoop::RaisePause(true);
        platform.Clock().Advance(seconds);
        FrameLoop::RaisePause(false);
    }

    // Members are built in this order, so the test platform is in place before the current player
    // is looked up.
    testing::TestPlatform platform;
    PlayerData& player = PlayerData::Current();
    LifeInfo& lives = player.lifeInfo;
    CoinInfo& wallet = player.coinInfo;
};

TEST_F(Player, LivesComeBackOneAtATimeUpToTheCap) {
    // One second of infinite lives and two on the timer: the first tick ends the infinite time and
    // takes the timer to 1. Two ticks later the fifth life is there and the timer stands at its
    // full 1800.
    lives = {.life = 4, .infiniteLifeTime = 1, .regenLifeTimer = 2};
    lives.UpdateLifeTimer();
    EXPECT_EQ(std::tuple(lives.life, lives.regenLifeTimer, lives.IsInfiniteLife()), std::tuple(4, 1, false));
    lives.UpdateLifeTimer();
    lives.UpdateLifeTimer();
    EXPECT_EQ(std::tuple(lives.life, lives.regenLifeTimer), std::tuple(5, 1800));
}

TEST_F(Player, ThePremiumPassRaisesTheCapAndItsLivesOutlastIt) {
    player.lunetData.premiumPassOwned = true;
    // With the pass the cap is 8, so 99 becomes 8. Losing the pass does not cut lives already
    // held, but a reset goes back to 5 even when the pass was owned just before.
    lives.SetLife(99);
    player.lunetData.premiumPassOwned = false;
    lives.UpdateLifeTimer();
    EXPECT_EQ(lives.life, 8);

    player.lunetData.premiumPassOwned = true;
    player.ResetDefault();
    EXPECT_EQ(lives.life, 5);
}

TEST_F(Player, UnseenTimeIsMadeUpFor) {
    struct Case {
        int away, life, timer, infinite;
    };
    // Up to the 600 seconds on the timer, the time away is just taken off, so exactly 600 leaves 0
    // and no new life. Beyond that, lives grow by away / 1800 + 1 up to the cap, and the timer
    // becomes 1800 - away % 1800: 4000 gives 2 + 1 lives and 1800 - 400 = 1400. Infinite time
    // shrinks by the time away and stops at zero. The largest int must pass through without
    // overflow.
    for (const Case expected : {Case{4000, 4, 1400, 0}, Case{601, 2, 1199, 0}, Case{600, 1, 0, 0},
                                Case{100, 1, 500, 200}, Case{std::numeric_limits<int>::max(), 5, 953, 0}}) {
        lives = {.life = 1, .infiniteLifeTime = 300, .regenLifeTimer = 600};
        player.UpdateSkipLifeTimer(expected.away);
        EXPECT_EQ(std::tuple(lives.life, lives.regenLifeTimer, lives.infiniteLifeTime),
                  std::tuple(expected.life, expected.timer, expected.infinite))
            << expected.away;
    }
}

TEST_F(Player, NoLifeIsLostWhileInfiniteLivesRun) {
    lives.SetInfiniteLife(20, false);
    // The flag chooses between adding and replacing: 20 is set, 10 is added, which makes 30.
    // Adding -40 then ends the infinite time, so lives can be lost again, down to zero and no
    // further.
    lives.SetInfiniteLife(10, true);
    lives.RemoveLife(1);
    EXPECT_EQ(std::tuple(lives.life, lives.infiniteLifeTime), std::tuple(5, 30));

    lives.SetInfiniteLife(-40, true);
    lives.RemoveLife(9);
    EXPECT_EQ(lives.life, 0);
    EXPECT_FALSE(player.IsLifeAvailable());
}

TEST_F(Player, TheWalletSpendsOnlyWhatItHoldsAndRecordsEveryChange) {
    std::vector<int> totals;
    // The listener notes the total after each change. A refused spend and the attempt to set -1
    // leave no entry.
    wallet.OnCoinUpdated.Add(Owner::None(), [&](const CoinInfo& info, auto) { totals.push_back(info.TotalCoin()); });

    wallet.AddCoin({500, false, "bought"});
    EXPECT_FALSE(wallet.SpendCoin({-901, false, "too dear"}));
    // A positive amount is logged and then spent as its negative, so this takes 900 and empties
    // the wallet.
    EXPECT_TRUE(wallet.SpendCoin({900, false, "continue"}));
    wallet.SetCoinExplicitly(250);
    wallet.SetCoinExplicitly(-1);
    wallet.SetCoinExplicitly(0);

    EXPECT_THAT(totals, ElementsAre(900, 0, 250, 0));
    // Earned is 400 + 250, purchased 500 and spent -900 - 250, and the three add up to the final
    // total of 0.
    EXPECT_EQ(std::tuple(wallet.earnedCoin, wallet.purchasedCoin, wallet.spentCoin), std::tuple(650, 500, -1150));
    EXPECT_THAT(wallet.transactionHistory,
                ElementsAre(Transaction{400, true, "Starting coin"}, Transaction{500, false, "bought"},
                            Transaction{-900, false, "continue"}, Transaction{250, true, "Set coin explicitly"},
                            Transaction{-250, false, "Set coin explicitly"}));
    EXPECT_EQ(LogWatch::Take("Spend coin should be negative"), 1);
    EXPECT_EQ(LogWatch::Take("Not enough coin to spend"), 1);
}

TEST_F(Player, AnalyticsHearsOfEveryCoinChangeButNoRefusal) {
    SceneObject::Create("Tracker").AddComponent<Analytics::TrackerController>().readPlayer = [] {
        return Analytics::TrackedPlayer();
    };
    // Gives the tracker time to start before the first coin change.
    RunSeconds(1);
    wallet.AddCoin({50, true, "win"});
    wallet.SpendCoin({-9999, false, "too dear"});
    wallet.SpendCoin({100, false, "booster"});

    std::vector<std::string> reported;
    for (const Json& event : platform.Journal("analytics", "logEvent")) {
        // A missing parameter reads as empty text, so it would show up in the comparison below
        // instead of throwing.
        reported.push_back(event["params"].value("placement", "") + " " + event["params"].value("value", ""));
    }
    EXPECT_THAT(reported, ElementsAre("win 50", "booster -100"));
}

TEST_F(Player, OnlyAPaidBundleMakesAPayingUser) {
    // The ending ".rw" marks a bundle that was not paid for, and its case matters: "daily.RW"
    // counts as a purchase. The lookup wants the full id, so "daily" finds nothing.
    player.RegisterIAPPurchase("daily.rw");
    EXPECT_EQ(player.UserAttributionType(), UserAttributionType::BlendedCampaign);
    EXPECT_EQ(player.dayAndSession.noIapDayCount, 1);
    EXPECT_EQ(player.TryGetIAPPurchase("daily"), std::nullopt);

    player.RegisterIAPPurchase("daily.RW");
    EXPECT_EQ(player.UserAttributionType(), UserAttributionType::PurchasedUsers);
    EXPECT_EQ(player.dayAndSession.noIapDayCount, 0);
}

TEST_F(Player, TheSeasonPassWorksOnlyWhileItIsActive) {
    LunetData& pass = player.lunetData;
    // The pass ends at this very moment, which still counts as active; a millisecond later it does
    // not.
    pass.endDate = platform.Clock().now.ToRoundTripText();
    EXPECT_FALSE(pass.CollectStars(1)) << "not started";

    pass.userStartLunet = true;
    EXPECT_TRUE(pass.CollectStars(3)) << "the last moment counts";
    EXPECT_TRUE(pass.ActivatePremiumPass());
    EXPECT_FALSE(pass.ActivatePremiumPass());

    platform.Clock().Advance(0.001);
    EXPECT_FALSE(pass.CollectStars(1)) << "over";
    pass.endDate = "some day";
    EXPECT_FALSE(pass.CollectStars(1)) << "no date";
    // A date far ahead, so that the closing flag is the one thing left to refuse the star.
    pass.endDate = "2099-01-01";
    pass.userEndLunet = true;
    EXPECT_FALSE(pass.CollectStars(1)) << "closed";
    EXPECT_EQ(pass.totalStarsCollected, 3);
}

TEST_F(Player, LivesTickInRealTimeOnceHoweverOftenDataIsLoaded) {
    player.ResetDefault();
    // Loading again must not add a second listener. Two of them would take 10 seconds off the
    // timer instead of 5.
    player.OnDataLoaded();
    lives = {.life = 1, .regenLifeTimer = 100};
    int gameSeconds = 0;
    TimeManager::Instance()->OnASecondPassed.Add(Owner::None(), [&] { ++gameSeconds; });

    RunSeconds(2.5);
    Time::SetScale(0);
    RunSeconds(3);

    // Game seconds stop at time scale 0, so just the first 2.5 seconds count. Lives run on through
    // the whole 5.5 seconds, which is five full ticks.
    EXPECT_EQ(gameSeconds, 2);
    EXPECT_EQ(lives.regenLifeTimer, 95);
}

TEST_F(Player, TimeInTheBackgroundIsReportedOnce) {
    std::vector<int> skips;
    TimeManager::Instance()->OnTimeSkip.Add(Owner::None(), [&](int seconds) { skips.push_back(seconds); });

    GoAway(200.7);
    GoAway(50);  // before the next tick
    RunSeconds(1.1);
    GoAway(-3600);

    // Fractions are cut off, so 200.7 becomes 200. Two absences without a tick between them are
    // reported apart, and a clock set back reports nothing.
    EXPECT_THAT(skips, ElementsAre(200, 50));
}

TEST_F(Player, ANewDateWhileRunningCountsOneDayAndKeepsTheDailyCounts) {
    player.rewardedAdWatchedToday = 3;
    // Two whole days change the date whatever the time of day was, yet they add one to the day
    // count and start no new session.
    GoAway(2 * kDay);
    RunSeconds(3.5);

    EXPECT_EQ(player.dayAndSession.dayCount, 2);
    EXPECT_EQ(player.dayAndSession.sessionCount, 1);
    EXPECT_EQ(player.rewardedAdWatchedToday, 3);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
