/*
 * Checks that the shop sells, limits and hides its bundles as the player's record says. The Shop
 * fixture drives the home screen: a tap opens the shop, Buy leads to the reveal and Collect grants
 * it, after which coins, boosters and the remaining offers are compared. The tests after it leave
 * the home screen out and look at single parts, such as the sale limits, a bundle card, a shortcut
 * or a progressive pack. Purchases are remembered by product id, so the places that show the same
 * pack have to follow one count.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/shop/BundleCard.h"
#include "app/widgets/Basics.h"
#include "engine/ui/Canvas.h"
#include "game/data/content/ShopCatalogue.h"
#include "game/flow/Global.h"
#include "game/ui/shop/BundleRules.h"
#include "game/ui/shop/ProgressivePurchasePack.h"
#include "game/ui/shop/StarterPackShortcutButton.h"
#include "tests/support/HomeScenario.h"
#include "tests/support/TestPlatform.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using testing::ElementsAre;
using testing::HomeScenario;

class Shop : public testing::Test {
protected:
    Shop() { game.WithoutSeason(); }

    void Enter() {
        game.StartAtHome();
        game.Tap("ShopTabButton");
    }

    // Scrolls first, since a card further down the list may be out of view and out of reach of a
    // tap. The product id in the path picks out one card among many that share the control name.
    void Buy(const std::string& productId) {
        game.ScrollTo(productId + "/OnPurchase");
        game.Tap(productId + "/OnPurchase");
    }

    static const PlayerData& Player() { return PlayerData::Current(); }

    HomeScenario game;
};

ShopItemData Reward(const char* item, int amount) {
    return {.item = ItemRef(item), .amount = amount};
}

TEST_F(Shop, TheStarterPackIsGrantedOnContinueAndSoldOnlyOnce) {
    Enter();
    game.WaitForText("Prices are for show: nothing is charged.");
    Buy("starter");
    EXPECT_THAT(game.Revealed(), ElementsAre("2000", "1h", "x1", "x1", "x1"));
    EXPECT_TRUE(game.Shows("Thank you!"));
    // Bought but not yet granted: the balance moves when the reveal is collected.
    EXPECT_EQ(Player().Coin(), HomeScenario::kCoins);

    game.Collect();
    EXPECT_EQ(Player().coinInfo.purchasedCoin, 2000);
    EXPECT_THAT(Player().boosterOwned, ElementsAre(1, 1, 1));
    EXPECT_NEAR(Player().lifeInfo.infiniteLifeTime, 3600, 5);
    EXPECT_EQ(game.TextOf("coinBox"), "3000");
    EXPECT_EQ(game.Journal("store", "purchase").size(), 1);
    EXPECT_EQ(game.Events("iap_track").size(), 2);

    game.Restart();
    game.Tap("ShopTabButton");
    game->Step(0.5);
    // Proves that the shop is filled, so that the missing Starter Pack below means it is no longer
    // sold and not that the list was empty.
    ASSERT_TRUE(game.Shows("No Ads Bundle"));
    EXPECT_FALSE(game.Shows("Starter Pack"));
}

TEST_F(Shop, CoinPacksSellAgainAndAgainAndTheCounterLeadsThere) {
    game.StartAtHome();
    game.Tap("coinBox");
    for (int purchase = 0; purchase < 2; ++purchase) {
        Buy("wenmar.coins5");
        game.Collect();
    }
    EXPECT_EQ(Player().coinInfo.purchasedCoin, 80000);
    EXPECT_EQ(Player().UserAttributionType(), UserAttributionType::PurchasedUsers);
}

TEST_F(Shop, RemovingAdsWithdrawsEveryOfferOfIt) {
    game.SeedPlayer(R"({"currentLevel": 18})");
    game.StartAtHome();
    game.Tap("SalePack/Close");
    game.Tap("RemoveAdsShortcutButton");
    game.Tap("SalePack/wenmar.removeads2/OnPurchase");
    game.Collect();
    EXPECT_TRUE(Player().noAd);
    EXPECT_EQ(Player().coinInfo.purchasedCoin, 3000);
    game.WaitForControl("StarterPackShortcutButton");
    EXPECT_FALSE(game.CanTap("RemoveAdsShortcutButton"));

    game.Tap("ShopTabButton");
    game->Step(0.5);
    ASSERT_TRUE(game.Shows("Coins"));
    EXPECT_FALSE(game.Shows("No Ads"));
}

TEST_F(Shop, WhatIsBoughtInEitherShopTakesItsShortcutAway) {
    game.SeedPlayer(
        R"({"currentLevel": 18, "coinInfo": {"earnedCoin": 0}, "lifeInfo": {"life": 1, "regenLifeTimer": 900}})");
    game.Start();
    game.Tap("SalePack/Close");
    game.Tap("ShopTabButton");
    Buy("wenmar.removeads1");
    game.Collect();
    EXPECT_TRUE(Player().noAd);
    EXPECT_EQ(Player().Coin(), 0);
    EXPECT_FALSE(game.Shows("No Ads Bundle"));
    game.Tap("HomeTabButton");
    game->Step(1);
    ASSERT_TRUE(game.CanTap("StarterPackShortcutButton"));
    EXPECT_FALSE(game.CanTap("RemoveAdsShortcutButton"));

    // No coins are left, so buying lives leads on to the mini shop, which sells the same starter
    // product as the main shop.
    for (const char* control : {"LifeBox", "AddMoreLives/Buy", "MinishopPanel/starter/OnPurchase"}) game.Tap(control);
    game.Collect();
    for (const char* control : {"MinishopPanel/Close", "AddMoreLives/Close"}) game.Tap(control);
    game.WaitForControl("playButton");
    EXPECT_FALSE(game.CanTap("StarterPackShortcutButton"));
}

TEST_F(Shop, AnOfferThatFallsDueWhileItIsHidingComesBackAndBlocksNoOtherPopup) {
    game.SeedPlayer(R"({"currentLevel": 18})");
    game.Start();
    game.Tap("SalePack/Close");
    // Called while the popup closed above is still hiding, so the request falls between the two
    // states.
    Scenes::FindComponent<StarterPackShortcutButton>()->Show();
    game->Step(1);
    // There is no expectation here: the taps are the check, since each needs its control to be up
    // and not covered.
    for (const char* control : {"SalePack/Close", "OpenSetting", "SettingsPanel/Close"}) game.Tap(control);
}

TEST_F(Shop, TheRescuePackAlsoContinuesALostLevel) {
    // Has to be in place before StartLevel reads the level; the short time lets it be lost
    // quickly.
    game.SetResource("Levels/Level_base/Level_1.json", json::ToText(testing::Lasting(2)));
    game.StartLevel();
    game.RunOutOfTime();
    game.Tap("wenmar.revive/OnPurchase");
    game.Collect();
    game.WaitForText("00:19");
    EXPECT_EQ(Player().coinInfo.purchasedCoin, 2500);
}

TEST_F(Shop, TheDailyGiftComesOnceADayForAWatchedAd) {
    const auto take = [this] {
        game.ScrollTo("OnPurchaseWithAd");
        game.Tap("OnPurchaseWithAd");
        game->Step(3.5);
        game.Tap("closeAd");
        game.Collect();
        EXPECT_FALSE(game.CanTap("OnPurchaseWithAd"));
    };
    Enter();
    take();
    EXPECT_NE(Player().UserAttributionType(), UserAttributionType::PurchasedUsers);

    // An hour later is still the same day and the gift stays away; a further 24 hours bring it
    // back.
    game.Restart(3600);
    game.Tap("ShopTabButton");
    game.ScrollTo("wenmar.coins5/OnPurchase");
    EXPECT_FALSE(game.CanTap("OnPurchaseWithAd"));

    game.Restart(24 * 3600);
    game.Tap("ShopTabButton");
    take();
    EXPECT_EQ(Player().coinInfo.purchasedCoin, 200);
    EXPECT_EQ(Player().GetAdsCountByType(RewardAdsType::RW_EXTRA_COIN)->currentCountToday, 1);
}

TEST_F(Shop, ASecondCardDoesNotSellPastTheLimit) {
    game.SeedPlayer(R"({"currentLevel": 18})");
    game.Start();
    game.Tap("ShopTabButton");
    game.Tap("SalePack/starter/OnPurchase");
    game.Collect();

    // This card can still be tapped after the popup has sold the pack, so the limit has to hold at
    // the tap itself. The count stays at 1, and the card takes no more taps afterwards.
    game.Tap("ShopTab/starter/OnPurchase");
    EXPECT_EQ(Player().TryGetIAPPurchase("starter"), 1);
    EXPECT_FALSE(game.CanTap("ShopTab/starter/OnPurchase"));
}

TEST_F(Shop, ThePremiumPassIsSoldOnlyOnceTheSeasonHasStarted) {
    game.SetServices("{}");
    game.Start();
    game.Tap("ShopTabButton");
    game->Step(0.5);
    ASSERT_TRUE(game.Shows("Starter Pack"));
    EXPECT_FALSE(game.Shows("Premium Pass"));

    for (const char* control : {"StartTheLunet", "tutorialPanel/Close", "Lunet/Header/Close", "HomeTabButton"})
        game.Tap(control);
    game->Step(0.5);
    game.Tap("ShopTabButton");
    Buy("wenmar.premiumlunet");
    game.Collect();
    EXPECT_TRUE(Player().lunetData.premiumPassOwned);
    EXPECT_FALSE(game.Shows("Premium Pass"));
}

TEST_F(Shop, TheRevealOpensChestsSkipsEmptiesGrantsWhatDoesNotFitAndTakesTurns) {
    game.StartAtHome();
    std::vector<int> finished;
    const auto reveal = [&](const std::vector<ShopItemData>& rewards, int id) {
        // Takes id by value because the callback runs after this call has returned, and finished
        // by reference so that the callbacks fill one list.
        Global::Instance()->OnPurchaseSuccess.Raise(rewards, [&finished, id] { finished.push_back(id); }, false);
    };
    // The chest opens into 100 coins and 1 Freezer, the empty entry is skipped, and the Hammers
    // stand first: x3, 100, x1.
    reveal({Reward("ChestWood", 1), {}, Reward("Hammer", 3)}, 1);
    // Raised right behind the first, so it has to wait its turn. Nine of the twelve are shown, and
    // all twelve are granted.
    reveal(std::vector(12, Reward("Cleaner", 1)), 2);

    EXPECT_THAT(game.Revealed(), ElementsAre("x3", "100", "x1"));
    EXPECT_FALSE(game.Shows("Thank you!"));
    game.Collect();
    EXPECT_THAT(finished, ElementsAre(1));
    EXPECT_THAT(Player().boosterOwned, ElementsAre(1, 3, 0));

    EXPECT_EQ(game.Revealed().size(), 9);
    game.Collect();
    EXPECT_THAT(finished, ElementsAre(1, 2));
    EXPECT_THAT(Player().boosterOwned, ElementsAre(1, 3, 12));
}

TEST(BundleRules, ALimitHoldsFromItsCountOn) {
    struct Case {
        int limit, dailyLimit, count, countToday;
        bool isOnSale;
    };
    // A limit of -1 means none. A limit of 2 sells at count 1 and stops at 2, a daily limit looks
    // at today's count alone, and 0 sells nothing even to a player with no purchases.
    for (const Case& c :
         {Case{-1, -1, 9, 9, true}, Case{2, -1, 1, 1, true}, Case{2, -1, 2, 0, false}, Case{2, -1, 3, 0, false},
          Case{-1, 1, 5, 0, true}, Case{-1, 1, 5, 2, false}, Case{0, -1, 0, 0, false}}) {
        PlayerData player;
        if (c.count > 0) player.iapPurchaseData.push_back({"pack", c.count, c.countToday});
        EXPECT_EQ(IsOnSale({.productId = "pack", .purchaseLimit = c.limit, .dailyPurchaseLimit = c.dailyLimit}, player),
                  c.isOnSale)
            << c.limit << " " << c.dailyLimit << " " << c.count;
    }
}

TEST(BundleCards, EveryShippedBundleHasAPriceAndACellForEachReward) {
    testing::TestPlatform platform;
    // The season spans the present, whatever the day, so a bundle that depends on a running season
    // is covered too.
    PlayerData::Current().lunetData = {.userStartLunet = true, .startDate = "2000-01-01", .endDate = "2100-01-01"};
    for (const IAPBundleData& bundle : ShopCatalogue::Instance().bundles) {
        SceneObject& screen = app::Hidden(ui::CreateCanvas("Screen")).Object();
        const IAPBundleUI& card = app::AddBundleCard(screen, bundle.productId);
        screen.SetActive(true);
        // One cell is expected of each bundle, one more if it includes infinite life, and one for
        // each boxed item.
        const std::size_t rewards = 1 + (bundle.infiniteLifeItemData.item ? 1 : 0) + bundle.itemBoxData.size();
        EXPECT_EQ(screen.GetComponentsInChildren<ShopItemUI>().size(), rewards) << bundle.productId;
        EXPECT_THAT(card.priceText->Content(), testing::EndsWith(bundle.canPurchaseWithRwAd ? "Free" : ".99"))
            << bundle.productId;
    }
}

TEST(StarterShortcut, OpensAtItsGatesAndThenEveryThirdLevel) {
    testing::TestPlatform platform;
    SceneObject& object = SceneObject::Create("Shortcut");
    auto& shortcut = object.AddComponent<StarterPackShortcutButton>();
    shortcut.minimumTrueLevelRequired = 10;
    shortcut.minimumDaysRequired = 2;
    PlayerData& player = PlayerData::Current();
    std::vector<int> openedAt;
    object.AddComponent<ui::Button>().onClick.Add(object, [&] { openedAt.push_back(player.currentLevel); });

    for (const int day : {1, 2}) {
        player.dayAndSession.dayCount = day;
        // Day 1 is below the gate of two days, so ten levels pass without an opening. On day 2 the
        // level gate lets 10 through, then 13 and 16 follow.
        for (player.currentLevel = 8; player.currentLevel <= 17; ++player.currentLevel) {
            shortcut.CheckButtonStatus();
            // The second call at the same level must not open the offer again.
            shortcut.CheckButtonStatus();
        }
    }
    EXPECT_THAT(openedAt, ElementsAre(10, 13, 16));
    player.RegisterIAPPurchase("starter");
    shortcut.CheckButtonStatus();
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST(ProgressivePack, StaysHiddenAndStepsNoFurtherThanItsLastCard) {
    testing::TestPlatform platform;
    auto& pack = ui::Add<ProgressivePurchasePack>(ui::CreateCanvas("Screen"), "Pack");
    EXPECT_FALSE(pack.Object().IsActiveSelf());
    pack.bundleIDGroup = "brickpack";
    pack.iapBundles = {app::AddSmallBundleCard(pack, "wenmar.coins1"),
                       app::Hidden(app::AddSmallBundleCard(pack, "wenmar.coins2"))};

    // Two purchases with two cards: the first moves on to card 1, and the second must leave
    // progress there, since there is no third card to show.
    for (int purchase = 0; purchase < 2; ++purchase) {
        pack.OnPurchase();
        testing::RunSeconds(0.5);
    }
    EXPECT_EQ(PlayerData::Current().currentBrickPackIapProgress, 1);
    EXPECT_FALSE(pack.iapBundles[0]->Object().IsActiveSelf());
    EXPECT_TRUE(pack.iapBundles[1]->Object().IsActiveSelf());
}

}  // namespace

}  // namespace Corvane::Quarrow::Scripts::UI
