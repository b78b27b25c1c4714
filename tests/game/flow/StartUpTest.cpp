/*
 * Checks what happens between launch and the first level: how a campaign name sorts the player
 * into a segment, how long the game asks for a late campaign, when a blended player moves to ads,
 * and how long the game scene is held back. The first test calls the classifier directly, while
 * the others launch the whole game and step its clock past the waits.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "game/flow/loading/GameBootstrapper.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Scenario.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using enum UserAttributionType;

// The mixed names fix the order, blended before ads before IAP: "hybrid_ads_iap" is blended and
// "IAP_ADS_US" is ads. Case does not matter, "iap_canada" goes to ads since "canada" contains
// "ad", and a name without a match is ads too.
TEST(StartUp, ClassifiesCampaignsByTheFirstWordThatMatches) {
    const std::pair<const char*, UserAttributionType> cases[] = {
        {"Diversity_Blended_2", BlendedCampaign},
        {"hybrid_ads_iap", BlendedCampaign},
        {"us_bld", BlendedCampaign},
        {"IAP_ADS_US", AdsCampaign},
        {"iap_canada", AdsCampaign},
        {"MyIap", IAPCampaign},
        {"organic", AdsCampaign},
        {"", AdsCampaign},
    };
    for (const auto& [campaign, segment] : cases) EXPECT_EQ(SegmentOfCampaign(campaign), segment) << campaign;
}

TEST(StartUp, PollsForALateCampaignOnlyInTheFirstSessionAndSixtyTimesAtMost) {
    struct Case {
        const char* attribution;
        int tries;
        UserAttributionType segment;
    };
    for (const auto& [attribution, tries, segment] : {
             Case{R"({"campaign": "MyIap", "delay": 0.1})", 0, BlendedCampaign},
             Case{R"({"campaign": "MyIap", "delay": 3.5})", 2, IAPCampaign},
             Case{R"({"campaign": ""})", 60, AdsCampaign},
         }) {
        // The log count runs on across the cases, so each case compares against the count taken
        // before its own launch.
        const int earlierTries = testing::LogWatch::Take("Try Get campaign info");
        testing::Scenario game;
        game.SetServices(fmt::format(R"({{"attribution": {}}})", attribution));
        game.Launch();
        // Long enough for all 60 tries. The restart then opens a second session, which must add
        // none.
        game->Step(65);
        game.Restart();
        EXPECT_EQ(testing::LogWatch::Take("Try Get campaign info") - earlierTries, tries) << attribution;
        EXPECT_EQ(PlayerData::Current().UserAttributionType(), segment) << attribution;
    }
}

TEST(StartUp, MovesABlendedPlayerToAdsOnlyPastTheDayLimit) {
    struct Case {
        UserAttributionType before;
        int daysPastLimit;
        UserAttributionType after;
    };
    for (const auto [before, daysPastLimit, after] :
         {Case{BlendedCampaign, 0, BlendedCampaign}, Case{BlendedCampaign, 1, AdsCampaign},
          Case{IAPCampaign, 1, IAPCampaign}}) {
        testing::Scenario game;
        game.SeedPlayer(R"({"dayAndSession": {"sessionCount": 3}})");
        game.Launch();
        game->Step(0.5);
        PlayerData& player = PlayerData::Current();
        // Set on the live player shortly after launch, so the rule must act within the next
        // second. A count equal to the limit still keeps the segment; one day more changes it,
        // though not for an IAP player.
        player.SetUserAttributionType(before);
        player.dayAndSession.noIapDayCount = Configurations::DAY_BLENDED_TO_ADS() + daysPastLimit;
        game->Step(1);
        EXPECT_EQ(player.UserAttributionType(), after) << daysPastLimit;
    }
}

TEST(StartUp, LetsTheGameSceneInAfterItsWaitsEvenIfRemoteConfigNeverAnswers) {
    testing::LogWatch::Allow("RemoteConfig data fetch timeout.");
    testing::Scenario game;
    game.SetServices(R"({"remoteConfig": {"outcome": "never"}})");
    game.Start();
    // Remote config gives no answer here, so this is the time that the waits take on their own.
    EXPECT_NEAR(Time::Now(), 6.7, 0.1);
    EXPECT_EQ(testing::FakeShell::Installed().targetFrameRate, 60);
    game.WaitForText("Level\n1");
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
