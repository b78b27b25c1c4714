/*
 * Drives the attribution wrapper on a simulated platform and reads back the journal of calls that
 * reached the service. The platform is created first and the wrapper second, since the wrapper's
 * start is journalled too. The journal and the adid outlast a restart, so one test can compare two
 * runs.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "telemetry/attribution/KivraAdjust.h"
#include "telemetry/firebase/AntiCheat.h"
#include "tests/support/LogWatch.h"
#include "tests/support/OnlyResources.h"
#include "tests/support/TestPlatform.h"

namespace Kivra::Adjust {
namespace {

using namespace testing;

KivraAdjust& StartWrapper() {
    auto& wrapper = SceneObject::Create("Attribution").AddComponent<KivraAdjust>();
    RunFrames(1);
    return wrapper;
}

TEST(Attribution, TheFirstMatchingWordDecidesACampaignsType) {
    using enum ECampaignType;
    // Names that hold several words show the order of the checks: Diversity_Blended_IAP counts as
    // Blended, and IAP_tapjoy as Iap. A blank name counts as Organic.
    const std::pair<const char*, ECampaignType> cases[] = {
        {"Diversity_Blended_IAP", Blended},
        {"bldg", Blended},
        {"IAP_tapjoy", Iap},
        {"gg_install", Google},
        {"gg_br_install", Ads},
        {"tapjoy_organic", Tapjoy},
        {"Organic", Organic},
        {"   ", Organic},
        {"social_ads", Ads},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(ClassifyCampaign(name), type) << name;
}

TEST(Attribution, RemembersTheServicesAnswersAndAnEmptyOneClearsNothing) {
    TestPlatform platform(R"({"attribution": {"campaign": "spring_iap"}})");
    StartWrapper();
    EXPECT_EQ(IAdjustService::Global()->GetCampaign(), "");
    RunSeconds(1);
    platform::AttributionService::Get().attributionChanged.Raise({});
    EXPECT_EQ(IAdjustService::Global()->GetCampaign(), "spring_iap");
    const std::string adid = IAdjustService::Global()->GetAdid();
    EXPECT_NE(adid, "");

    KivraAdjust::SwitchSandboxMode();
    EXPECT_TRUE(platform.Shell().isQuitRequested);
    platform.Restart();
    StartWrapper();
    RunSeconds(1);
    EXPECT_EQ(IAdjustService::Global()->GetAdid(), adid);
    // The journal holds both runs: its first start is from before the switch and its last from
    // after it, as the new mode takes effect at the next start.
    EXPECT_EQ(platform.Journal("attribution", "start").front()["environment"], "Production");
    EXPECT_EQ(platform.Journal("attribution", "start").back()["environment"], "Sandbox");
}

TEST(Attribution, ReportsAPurchasesNetRevenueWhateverItsReceiptHolds) {
    const TestPlatform platform;
    KivraAdjust& wrapper = StartWrapper();
    const Json payload{{"json", R"({"purchaseToken": "abc"})"}};
    // The token lies two levels deep: Payload is a string of JSON whose json field is again a
    // string of JSON. A numeric Payload or broken text gives no token, but the revenue is still
    // sent.
    const std::pair<std::string, const char*> cases[] = {
        {Json{{"Payload", payload.dump()}}.dump(), "abc"}, {R"({"Payload": 3})", ""}, {"not JSON", ""}};
    for (const auto& [receipt, token] : cases) {
        wrapper.TrackEventIap(
            {.productId = "starter", .localizedPrice = 1.99, .isoCurrencyCode = "EUR", .receipt = receipt});
        const Json event = platform.Journal("attribution", "trackEvent").back();
        // 1.99 times 0.65 held as a float, which is slightly below 0.65, hence not exactly 1.2935.
        EXPECT_EQ(event["revenue"], 1.2934999525547028);
        EXPECT_EQ(event.value("purchaseToken", ""), token);
    }
    wrapper.TrackEvent("");
    RunSeconds(1);
    // Three purchases and the event with the empty token make four results, and the empty one
    // comes last as a failure.
    ASSERT_THAT(wrapper.CallbackEventList(), SizeIs(4));
    EXPECT_TRUE(wrapper.CallbackEventList().front().IsSuccess);
    EXPECT_FALSE(wrapper.CallbackEventList().back().IsSuccess);
}

TEST(Attribution, SendsNothingForACheater) {
    struct Suspicious final : Entity, IAntiCheat {
        bool IsCheater() const override { return true; }
    };
    const TestPlatform platform;
    IAntiCheat::Register(std::make_shared<Suspicious>());
    KivraAdjust& wrapper = StartWrapper();
    // Taken after the start, so that calls made by starting are not blamed on the three below.
    const std::size_t callsAtStart = platform.Journal("attribution").size();
    wrapper.TrackEvent("token");
    wrapper.TrackEventIap({});
    wrapper.TrackAdRevenue({});
    EXPECT_THAT(platform.Journal("attribution"), SizeIs(callsAtStart));
}

TEST(Attribution, DoesNotStartWithoutItsSettings) {
    const TestPlatform platform;
    const OnlyResources noSettings;
    StartWrapper().TrackEventIap({});
    EXPECT_EQ(LogWatch::Take("[Adjust] AdjustConfig is missing"), 1);
    EXPECT_THAT(platform.Journal("attribution"), IsEmpty());
}

}  // namespace
}  // namespace Kivra::Adjust
