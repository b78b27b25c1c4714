/*
 * Checks that a reward is saved whole and a single time, at whichever of six moments the player
 * quits. Each test starts a purchase, a season claim or the payout at a season's end and hands
 * over to SavedAfterQuit, which carries the reward as far as the parameter says, quits and returns
 * the saved player as JSON. The expected values are the same for all six moments, so the save may
 * not depend on how far the display had come.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/EnumName.h"
#include "tests/support/HomeScenario.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using testing::HomeScenario;

// The order matters: SavedAfterQuit compares with >=, so a later moment includes the taps and
// steps of the earlier ones. CoinsFlying, for example, waits for the reveal, taps Continue and
// runs Step(1) before quitting.
enum class Moment { JustBegun, WaitingForContinue, BetweenGrants, CoinsFlying, Closed, AfterAPause };

/// Quits at one moment of a reward, and looks at what was saved.
class InterruptedReward : public testing::TestWithParam<Moment> {
protected:
    Json SavedAfterQuit() {
        const Moment moment = GetParam();
        if (moment != Moment::JustBegun) game.Revealed();
        if (moment == Moment::AfterAPause) game->Background(5);
        if (moment >= Moment::BetweenGrants) game.Tap("IAPSuccessPanel/OnContinue");
        if (moment >= Moment::CoinsFlying) game->Step(1);
        if (moment >= Moment::Closed) game->Step(3);
        game->Quit();
        return game.SavedPlayer();
    }

    HomeScenario game;
};

TEST_P(InterruptedReward, APurchaseIsGrantedOnce) {
    game.WithoutSeason();
    game.Start();
    game.Tap("ShopTabButton");
    game.Tap("starter/OnPurchase");
    const Json saved = SavedAfterQuit();
    EXPECT_EQ(saved["coinInfo"]["purchasedCoin"], 2000);
    EXPECT_EQ(saved["boosterOwned"], Json({1, 1, 1}));
    EXPECT_EQ(saved["iapPurchaseData"][0]["purchaseCount"], 1);
}

TEST_P(InterruptedReward, AClaimIsGrantedAndRecordedOnce) {
    game.SeedSeason();
    game.Start();
    game.Tap("LunetShortcutButton");
    game.Tap("claimButton");
    const Json saved = SavedAfterQuit();
    EXPECT_EQ(saved["coinInfo"]["purchasedCoin"], 50);
    EXPECT_EQ(saved["lunetData"]["freePassStageClaimed"], Json::array({0}));
}

TEST_P(InterruptedReward, ASeasonsEndIsPaidOnce) {
    // Set before Start, so the season is already over when the game comes up and the end popup is
    // there to tap.
    game.options.clock = game.options.clock.AddDays(20);
    game.SeedSeason(R"({"totalStarsCollected": 6})");
    game.Start();
    game.Tap("LunetEndPopup/OnContinue");
    const Json saved = SavedAfterQuit();
    EXPECT_EQ(saved["coinInfo"]["purchasedCoin"], 110);
    EXPECT_EQ(saved["boosterOwned"], Json({1, 0, 0}));
    EXPECT_EQ(saved["lunetData"]["userEndLunet"], true);
    EXPECT_EQ(saved["lunetData"]["freePassStageClaimed"], Json({0, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(AtEachMoment, InterruptedReward,
                         testing::Values(Moment::JustBegun, Moment::WaitingForContinue, Moment::BetweenGrants,
                                         Moment::CoinsFlying, Moment::Closed, Moment::AfterAPause),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace

}  // namespace Corvane::Quarrow::Scripts::UI
