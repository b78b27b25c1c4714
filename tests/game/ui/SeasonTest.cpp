/*
 * Follows the season from the arithmetic of its star ladder to its whole course on the home
 * screen. The first tests feed SeasonLadder a small made-up configuration and compare stages, bank
 * and unclaimed rewards. The Season fixture then plays the real panels through HomeScenario: seed
 * or start a season, tap, collect the reveal and read the result from the current player. Rewards
 * show first in Revealed and are credited by Collect, so the two calls go in that order.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "game/data/Configurations.h"
#include "game/data/Database.h"
#include "game/ui/season/LunetEndPopup.h"
#include "game/ui/season/SeasonLadder.h"
#include "tests/support/HomeScenario.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using testing::ElementsAre;
using testing::HomeScenario;

constexpr double kDay = 24 * 3600;

PassItem Reward(const char* item, int amount) {
    return {ItemRef(item), amount};
}

/// Stages at 0, 5, 10 and 20 stars.
LunetConfig SmallLadder() {
    // The first number of a stage is its cost beyond the stage before, so 0, 5, 5 and 10 add up to
    // the totals above. The zero coins and the empty reward are cases with nothing to give.
    return {{{0, Reward("Coin", 50), Reward("Hammer", 1)},
             {5, Reward("Coin", 300), Reward("ChestWood", 1)},
             {5, Reward("Freezer", 2), Reward("Coin", 0)},
             {10, {}, Reward("Hammer", 2)}}};
}

TEST(SeasonLadder, CountsStagesProgressAndTheBank) {
    struct Case {
        int stars, unlocked;
        float progress;
        int bank;
    };
    const LunetConfig config = SmallLadder();
    // With 12 stars, stage 2 was reached at 10 and the next costs 10, which gives 2/10. Beyond the
    // last stage at 20, each full ten stars bank 100 coins: 49 leaves 29 over and gives 200. The
    // bank stops at 10000, also for INT_MAX.
    for (const Case& c :
         {Case{0, 0, 0, 0}, Case{4, 0, 0.8f, 0}, Case{5, 1, 0, 0}, Case{12, 2, 0.2f, 0}, Case{29, 3, 1, 0},
          Case{49, 3, 1, 200}, Case{1020, 3, 1, 10000}, Case{INT_MAX, 3, 1, 10000}}) {
        const LunetData progress{.totalStarsCollected = c.stars};
        const SeasonLadder ladder(config, progress);
        EXPECT_EQ(ladder.UnlockedStage(), c.unlocked) << c.stars;
        EXPECT_FLOAT_EQ(ladder.ProgressToNextStage(), c.progress) << c.stars;
        EXPECT_EQ(ladder.BonusBankCoins(), c.bank) << c.stars;
    }
}

TEST(SeasonLadder, GathersWhatIsUnclaimedOnThePlayersTracks) {
    const LunetConfig config = SmallLadder();
    LunetData progress{.totalStarsCollected = 20, .freePassStageClaimed = {0}};
    const SeasonLadder ladder(config, progress);
    const auto unclaimed = [&] {
        std::vector<std::string> rewards;
        for (const ShopItemData& reward : ladder.UnclaimedRewards())
            rewards.push_back(fmt::format("{} {}", reward.amount, reward.item.Name()));
        return rewards;
    };
    // All four stages are reached and stage 0 is claimed, so three free rewards are open; the last
    // of them is empty, counted here but not listed.
    EXPECT_EQ(ladder.UnclaimedCount(), 3);
    EXPECT_THAT(unclaimed(), ElementsAre("300 Coin", "2 Freezer"));

    // The ladder reads this object and not a copy, so the change shows at once and progress must
    // outlive it. The premium track adds four to the count: its Hammers sum to 3, and its chest
    // adds 100 Coin and 1 Freezer to the free rewards.
    progress.premiumPassOwned = true;
    EXPECT_EQ(ladder.UnclaimedCount(), 7);
    EXPECT_THAT(unclaimed(), ElementsAre("3 Hammer", "400 Coin", "3 Freezer"));
}

class Season : public testing::Test {
protected:
    static const PlayerData& Player() { return PlayerData::Current(); }
    static const LunetData& Progress() { return Player().lunetData; }

    /// Brings up the end of a premium player's season on the small ladder, all claimed and 40 stars beyond it.
    void EndWithOnlyTheBankLeft(const LunetConfig& ladder) {
        game.options.clock = game.options.clock.AddDays(20);
        game.SeedSeason(R"({"totalStarsCollected": 60, "premiumPassOwned": true,
            "freePassStageClaimed": [0, 1, 2, 3], "premiumPassStageClaimed": [0, 1, 2, 3]})");
        game.Start();
        // Replaced before Continue, which pays by this ladder: 60 stars are 40 beyond its last
        // stage, worth 400 coins.
        Database::Instance().lunetConfig = ladder;
        game.Tap("LunetEndPopup/OnContinue");
        // A second Continue straight after the tap must not pay again.
        Scenes::FindComponent<LunetEndPopup>()->OnContinue();
    }

    HomeScenario game;
};

TEST_F(Season, RunsFromItsStartThroughStarsClaimsAndPremiumToTheNextMonth) {
    game.Start();
    game.Tap("StartTheLunet");
    game.Tap("tutorialPanel/Close");
    EXPECT_EQ(game.TextOf("Lunet/timeLeftText"), "16d 11h");
    game.Tap("freeRewardBox/claimButton");
    EXPECT_THAT(game.Revealed(), ElementsAre("50"));
    game.Collect();
    EXPECT_THAT(Progress().freePassStageClaimed, ElementsAre(0));
    EXPECT_FALSE(game.CanTap("claimButton"));

    game.Tap("activatePremiumButton");
    game.Tap("PremiumOffer/OnPurchase");
    game.Collect();
    EXPECT_EQ(Configurations::MAX_LIFE(), 8);
    game.Tap("premiumRewardBox/claimButton");
    game.Collect();
    EXPECT_EQ(Player().coinInfo.purchasedCoin, 300);

    // Closing the panel while the coins are still flying must not leave home without its counters.
    game.Tap("Lunet/Header/Close");
    game->Step(3);
    EXPECT_TRUE(game.CanTap("coinBox"));

    game.WaitForLevel();
    game.Win();
    game.Tap("collectBtn");
    game.Tap("LunetShortcutButton");
    game.WaitForText("1/3");

    game->Quit();
    // Quit comes first and saves the player. The seed names the star count alone: the 300 coins
    // and the premium pass are still expected further down.
    game.SeedPlayer(R"({"lunetData": {"totalStarsCollected": 262}})");
    game.Restart(20 * kDay);
    game.Tap("LunetEndPopup/OnContinue");
    EXPECT_THAT(game.Revealed(), testing::Contains("10460"));
    game.Collect();
    EXPECT_EQ(Player().coinInfo.purchasedCoin, 300 + 10460);
    EXPECT_EQ(Progress().premiumPassStageClaimed.size(), 30);

    game.Tap("StartTheLunet");
    EXPECT_TRUE(Progress().IsLunetActive());
    EXPECT_THAT(Progress().startDate, testing::StartsWith("2027-02-01"));
    EXPECT_EQ(Progress().totalStarsCollected, 0);
    EXPECT_TRUE(Progress().freePassStageClaimed.empty());
    EXPECT_EQ(Configurations::MAX_LIFE(), 5);
}

TEST_F(Season, ThePanelScrollsToThePlayersStageAndPreviewsChests) {
    game.SeedSeason(R"({"totalStarsCollected": 47})");
    game.StartAtHome();
    // Stages 0 to 10 are reached, which makes eleven free rewards; the next stage is 11.
    EXPECT_EQ(game.TextOf("Unclaimed"), "11");
    game.Tap("LunetShortcutButton");
    game->Step(1);
    EXPECT_EQ(game.TextOf("stageProgressBarText"), "2/6");
    EXPECT_EQ(game.TextOf("NextStage"), "11");
    EXPECT_TRUE(game.Shows("10"));
    EXPECT_FALSE(game.CanTap("premiumRewardBox/claimButton"));

    game.Tap("freeRewardBox/chestIcon");
    game->Step(0.5);
    EXPECT_EQ(game.TextOf("chestPreviewPanel"), "100");
    game.Tap("chestPreviewPanel");
    EXPECT_EQ(game.TextOf("chestPreviewPanel"), "");
}

TEST_F(Season, PremiumIsNotOfferedOnceTheSeasonHasRunOutUnderThePanel) {
    game.SeedSeason();
    game.Start();
    game.Tap("LunetShortcutButton");
    // The season ends while the panel is open, so the offer has to check for it on the tap.
    game->Background(20 * kDay);
    game.Tap("activatePremiumButton");
    game.WaitForText("This season is over", 1);
    EXPECT_FALSE(game.Shows("Premium Pass"));
}

TEST_F(Season, IsNotOfferedBeforeItsLevel) {
    game.SeedPlayer(R"({"currentLevel": 14, "lifeInfo": {"life": 0, "regenLifeTimer": 900}})");
    game.StartAtHome();
    EXPECT_TRUE(game.CanTap("playButton"));
    EXPECT_FALSE(game.CanTap("LunetShortcutButton"));
}

TEST_F(Season, TheBankIsRevealedOnceHoweverOftenContinueComes) {
    EndWithOnlyTheBankLeft(SmallLadder());
    EXPECT_THAT(game.Revealed(), ElementsAre("400"));
    game.Collect();
    game.WaitForControl("StartTheLunet");
    EXPECT_EQ(Player().Coin(), HomeScenario::kCoins + 400);
}

TEST_F(Season, TheBankIsCreditedEvenWithNothingToReveal) {
    LunetConfig withoutCoins = SmallLadder();
    // Without a coin reward on the ladder the payout is not revealed, so the test reaches home
    // with no Collect and still finds the 400 coins.
    for (LunetStage& stage : withoutCoins.stages) stage.freeReward = stage.premiumReward = Reward("Hammer", 1);
    EndWithOnlyTheBankLeft(withoutCoins);
    game.WaitForControl("playButton");
    EXPECT_EQ(Player().Coin(), HomeScenario::kCoins + 400);
    EXPECT_EQ(Player().coinInfo.transactionHistory.back(), (Transaction{400, true, "Lunet Bonus Bank"}));
}

}  // namespace

}  // namespace Corvane::Quarrow::Scripts::UI
