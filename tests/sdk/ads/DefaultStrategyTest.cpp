/*
 * Runs the ad layer from start to close and checks what callers, the platform and analytics get to
 * see. A test starts it with remote config values and a JSON script for the placeholder network,
 * asks for ads, then moves time on by frames. The outcome is read from the _closes and _rewards
 * counters, the ad events and the platform's journal. The counters run on across a second start in
 * the same test, so a test that wants them fresh resets them.
 */
#include "engine/core/Time.h"
#include "platform/Prefs.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdHooks.h"
#include "sdk/ads/AdStatic.h"
#include "sdk/ads/strategy/AdMaxStrategy.h"
#include "sdk/core/events/EventBus.h"
#include "telemetry/firebase/AntiCheat.h"
#include "tests/sdk/ads/AdLayerFixture.h"
#include "tests/support/OnlyResources.h"

namespace Kivra::Advertisement::Max {
namespace {

using namespace testing;

constexpr const char* kUnits =
    R"({"DefaultAdUnitData": {"interstitialId": "i", "rewardedVideoId": "r", "bannerId": "b"}})";

class DefaultStrategy : public AdLayerFixture {
protected:
    // The ads text scripts the placeholder network: "default" speaks for the units in general and
    // "units" for one by its id, so {"units": {"i": {"revenue": 1}}} raises the interstitial
    // alone.
    void StartPlain(std::string_view ads = "{}") { Start({{"ad_max_data", kUnits}}, ads); }

    void StartComparing(std::string_view ads, const char* permission = "1") {
        Start({{"ad_max_data", kUnits}, {"compare_with_inter_when_show_rewarded_permission", permission}}, ads);
    }

    std::string Actions(std::string_view format) const {
        std::string actions;
        // The blank goes after each name, the last one too, so expected strings end in a blank as
        // well.
        for (const Json& event : Events("ad_track", format)) actions += event.value("action_name", "") + " ";
        return actions;
    }
};

TEST_F(DefaultStrategy, ARemoteRecordWithoutUnitsTakesTheBuiltInOnes) {
    LogWatch::Allow("[Ads] Raw data is empty or null.");
    LogWatch::Allow("[Ads] Failed to parse raw data: ");
    for (const char* provider : {"MaxDefault", "MaxBidfloorSuper"}) {
        for (const char* record :
             {"", "{}", "null", R"({"DefaultAdUnitData": null})", "{", R"({"DefaultAdUnitData": 3})"}) {
            Start({{"ad_provider_key", provider}, {"ad_max_data", record}});
            EXPECT_THAT(Units("load"), ElementsAre("android-interstitial", "android-rewarded")) << record;
        }
    }
}

TEST_F(DefaultStrategy, ARemoteProviderKeyThatParsesWinsOverTheDevicesOwn) {
    using enum EAdProvider;
    // An empty remote key leaves the device's choice in place, while a remote "MaxDefault"
    // replaces it. A number is accepted too, as "4" selects MaxBidfloorSuper, but the lower-case
    // name does not select it. In the last row the remote "7" beats a local "4" and still ends at
    // MaxDefault.
    const struct {
        const char* local;
        const char* remote;
        EAdProvider chosen;
    } cases[] = {{"MaxBidfloorSuper", "", MaxBidfloorSuper},
                 {"MaxBidfloorSuper", "MaxDefault", MaxDefault},
                 {"", "4", MaxBidfloorSuper},
                 {"", "maxbidfloorsuper", MaxDefault},
                 {"4", "7", MaxDefault}};
    const char* record = R"({"DefaultAdUnitData": {},
                             "BidfloorConfig": {"Interstitial": {"DefaultId": "i"}, "Rewarded": {"DefaultId": "r"}}})";
    for (const auto& [local, remote, chosen] : cases) {
        platform::Prefs::Get().SetString("ad_provider_key", local);
        Start({{"ad_provider_key", remote}, {"ad_max_data", record}});
        EXPECT_EQ(AdStatic::CurrentAdProvider(), chosen) << local << ", " << remote;
    }
    EXPECT_EQ(_platform.Journal("analytics", "setUserProperty").back()["value"], "max_default");
}

TEST_F(DefaultStrategy, WithoutAnyUnitsARequestStillEnds) {
    const OnlyResources noSettings;
    Start({{"ad_max_data", "{}"}});
    EXPECT_EQ(LogWatch::Take("[Ads] Failed to init ad"), 1);
    EXPECT_FALSE(ShowInterstitial());
    ShowRewarded();
    Ads().ShowBanner();
    EXPECT_EQ(_closes, 1);
    EXPECT_EQ(_rewards, 0);
    EXPECT_EQ(LogWatch::Take("Ad provider is not initialized."), 3);
}

TEST_F(DefaultStrategy, ARewardedAdHoldsTheGamePaysOnceAndIsReportedStepByStep) {
    StartPlain(R"({"default": {"revenue": 0.005}})");
    std::string position;
    EventBinding<AdImpressionEvent> listener([&](const AdImpressionEvent& event) { position = event.Position; });
    EventBus<AdImpressionEvent>::Register(listener);

    ShowRewarded();
    RunSeconds(0.1);
    // Taken a moment after the request, once the ad has stopped the game. After 2.8 more seconds
    // of frames the game clock must still read the same.
    const double gameTime = Time::Now();
    RunSeconds(2.8);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_TRUE(AdStatic::IsFullscreenAdsShowing());
    EXPECT_FALSE(Ads().IsRewardedVideoReady());
    EXPECT_EQ(_rewards, 0);
    CloseAdAfter(2);

    EXPECT_EQ(_rewards, 1);
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_EQ(position, "RW");
    // Counting from 0, the show at 4 still carries the id of the opportunity at 0. A new
    // opportunity opens at 5, before show_end, and the reload that starts at 7 must no longer use
    // the old id.
    EXPECT_EQ(Actions("rewarded_video"),
              "opportunity request sdk_success load_success show opportunity show_end "
              "request sdk_success load_success ");
    const std::vector<Json> steps = Events("ad_track", "rewarded_video");
    EXPECT_EQ(steps[4], (Json{{"action_name", "show"},
                              {"ad_format", "rewarded_video"},
                              {"ad_unit_id", "r"},
                              {"ad_network", "Placeholder"},
                              {"placement", "RW"},
                              {"opportunity_id", steps[0]["opportunity_id"]},
                              {"status_internet", "1"},
                              {"value", 0.005},
                              {"waterfall_name", "Default"}}));
    EXPECT_NE(steps[7]["opportunity_id"], steps[0]["opportunity_id"]);
    EXPECT_THAT(Events("paid_ad_impression", "rewarded_video"),
                AllOf(SizeIs(1), Events("ad_impression", "rewarded_video")));
    EXPECT_EQ(_platform.Journal("attribution", "trackAdRevenue").at(0)["placement"], "rewarded_video");
}

TEST_F(DefaultStrategy, ACallbackEndsWithItsOwnerAndItsFaultDoesNotStopTheNextLoad) {
    StartPlain();
    Lifetime owner;
    Ads().ShowInterstitial(owner, "FA", [this] { ++_closes; });
    // Renewing ends what was tied to the owner while its ad is still up, so the close that follows
    // must not reach the callback. The same owner then serves the next show.
    owner.Renew();
    CloseAdAfter(0.1);
    EXPECT_EQ(_closes, 0);

    Ads().ShowInterstitial(owner, "FA", [] { throw std::runtime_error("boom"); });
    CloseAdAfter(0.1);
    EXPECT_EQ(LogWatch::Take("boom"), 1);
    EXPECT_TRUE(Ads().IsInterstitialReady());
}

TEST_F(DefaultStrategy, AnInterstitialThatFailsToDisplayClosesOnceAndSaysWhy) {
    StartPlain(R"({"default": {"show": "fail"}})");
    EXPECT_TRUE(ShowInterstitial());
    RunSeconds(1);
    // A hidden event after the failure must not produce a second close.
    AdMediation::Get().Interstitials().hidden.Raise({.adUnitId = "i"});
    EXPECT_EQ(_closes, 1);
    EXPECT_TRUE(Ads().IsInterstitialReady());

    const Json failure = Events("ad_track", "interstitial").at(6);
    EXPECT_EQ(failure["action_name"], "show_fail");
    EXPECT_EQ(failure["mediation_error_info"], "Display failed");
    EXPECT_EQ(failure["network_error_info"], "The network could not show its ad");
}

TEST_F(DefaultStrategy, AnInterstitialServesARewardedRequestOnlyWhenItIsWorthMore) {
    // With the permission "1" the interstitial wins at 0.00201 against a rewarded unit on its
    // scripted default, and also when the rewarded unit fails to load. The text "true" does not
    // count as permission, so there even a revenue of 1 loses.
    const struct {
        const char* permission;
        const char* ads;
        const char* shown;
    } cases[] = {{"1", "{}", "r"},
                 {"1", R"({"units": {"i": {"revenue": 0.00201}}})", "i"},
                 {"1", R"({"units": {"r": {"load": "fail"}}})", "i"},
                 {"true", R"({"units": {"i": {"revenue": 1}}})", "r"}};
    for (const auto& [permission, ads, shown] : cases) {
        StartComparing(ads, permission);
        ShowRewarded();
        CloseAdAfter(3.2);
        EXPECT_THAT(Units("show"), ElementsAre(shown)) << ads;
        // Puts the counter back to 0 for the next row; each row pays once, whichever unit was
        // shown.
        EXPECT_EQ(std::exchange(_rewards, 0), 1) << ads;
    }
}

TEST_F(DefaultStrategy, AnInterstitialInPlaceOfARewardedAdPaysNothingWhenItFailsToDisplay) {
    StartComparing(R"({"units": {"i": {"revenue": 1, "show": "fail"}}})");
    ShowRewarded();
    RunSeconds(1);
    EXPECT_THAT(Units("show"), ElementsAre("i"));
    EXPECT_EQ(_rewards, 0);
}

TEST_F(DefaultStrategy, AnUnearnedRewardIsNotPaidByALaterShowButALateOneIs) {
    const auto raiseReward = [] { AdMediation::Get().RewardedAds().rewardReceived.Raise({}, {.adUnitId = "r"}); };
    StartPlain();
    ShowRewarded();
    CloseAdAfter(1);
    raiseReward();
    EXPECT_EQ(_rewards, 1);

    ShowRewarded();
    CloseAdAfter(1);
    // Goes past the game's own request, so the reward this full show earns must not be credited to
    // the request abandoned above.
    IDebuggerRewardProvider::Global()->RewardedIds().at(0)->ShowDirectly();
    CloseAdAfter(3.2);
    EXPECT_EQ(_rewards, 1);

    StartPlain(R"({"default": {"show": "fail"}})");
    ShowRewarded();
    RunSeconds(1);
    raiseReward();
    EXPECT_EQ(_rewards, 1);
}

TEST_F(DefaultStrategy, TheBannerFollowsTheLastRequestAndCountsAsShowingOncePaid) {
    const auto isOnScreen = [] { return static_cast<bool>(Scenes::FindObject("AdBanner")); };
    StartPlain();
    EXPECT_FALSE(isOnScreen());
    Ads().ShowBanner();
    EXPECT_TRUE(isOnScreen());
    EXPECT_FALSE(Ads().IsBannerShowing());
    RunFrames(1);
    EXPECT_TRUE(Ads().IsBannerShowing());
    EXPECT_EQ(Events("ad_impression", "banner").at(0)["placement"], "");

    // All three calls fall in one frame, and the last one decides. The second "b" in the list of
    // created banners comes from showing again after the destroy.
    Ads().DestroyBanner();
    Ads().ShowBanner();
    Ads().HideBanner();
    RunSeconds(1);
    EXPECT_FALSE(isOnScreen() || Ads().IsBannerShowing());
    EXPECT_THAT(Units("createBanner"), ElementsAre("b", "b"));
}

TEST_F(DefaultStrategy, APlayerWhoRemovedAdsGetsOnlyRewardedOnesAndACheaterReportsNoRevenue) {
    struct Player final : Entity, IRemoveAdsStatus, IAntiCheat {
        bool IsRemoveAds() const override { return true; }
        bool IsCheater() const override { return true; }
    } player;
    StartPlain();
    IRemoveAdsStatus::Register(player);
    IAntiCheat::Register(player);

    // Refused, yet the close callback still runs so the caller can go on.
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_EQ(_closes, 1);
    Ads().ShowBanner();
    EXPECT_THAT(Units("showBanner"), IsEmpty());
    ShowRewarded();
    CloseAdAfter(3.2);
    EXPECT_EQ(_rewards, 1);
    EXPECT_THAT(Events("ad_impression", "rewarded_video"), IsEmpty());
    EXPECT_THAT(_platform.Journal("attribution"), IsEmpty());
}

TEST_F(DefaultStrategy, NotReadyIsReportedAtMostOnceInFiveSeconds) {
    StartPlain();
    // Eight raises, one second apart, of which a single show_fail may reach the events.
    for (int second = 2; second < 10; ++second) {
        AdStatic::RaiseAdShowFailNotReady("debugger", EAdFormat::Interstitial);
        RunSeconds(1);
    }
    EXPECT_EQ(Actions("interstitial"), "opportunity request sdk_success load_success show_fail opportunity ");
}

TEST_F(DefaultStrategy, BiddingIdsAreReadWithoutBlanksAndMatchedInAnyCase) {
    // The text is cut at each bar, trimmed, and rid of blank parts: " id1 | id2 ||ID3 " has four
    // parts and gives three ids. The ids keep their case, and the lookup ignores it.
    Start({{"ad_max_data", kUnits}, {"id_Admob_Bidding", " id1 | id2 ||ID3 "}});
    EXPECT_THAT(IAdmobBiddingIdsProvider::Global()->Ids(), ElementsAre("id1", "id2", "ID3"));
    EXPECT_TRUE(IAdmobBiddingIdsProvider::Global()->ContainsId("id3"));
}

}  // namespace
}  // namespace Kivra::Advertisement::Max
