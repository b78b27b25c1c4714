/*
 * Tests the bid floor strategy and the two price tables it relies on. Most cases start the ad
 * layer with a ladder of ad units, let simulated seconds pass, and compare the order of load and
 * show calls in the journal. A round loads the default unit first; its revenue then decides which
 * dearer units are tried. The table tests at the end call the parser directly, without the ad
 * layer.
 */
#include "sdk/ads/bidfloor/AdMaxBidfloorSuper.h"
#include "sdk/ads/bidfloor/AdUnitEcpmDictionary.h"
#include "sdk/ads/waterfall/MaxSegmentManager.h"
#include "sdk/ads/waterfall/WaterfallManager.h"
#include "tests/sdk/ads/AdLayerFixture.h"

namespace Kivra::Advertisement::Max {
namespace {

using namespace testing;
using enum EWaterfallType;

// Deliberately unsorted, with two units tied at 2.
constexpr const char* kFloors = "INTER,f8,8\nINTER,f1,1\nINTER,f4,4\nINTER,f2,2\nINTER,also2,2\nINTER,f16,16";

class BidFloor : public AdLayerFixture {
protected:
    void StartWith(std::string_view config, std::string_view ads = "{}", Json values = Json::object()) {
        // These keys overwrite what the test passed in, whereas emplace below adds the floor table
        // only if the test gave none of its own.
        values.update(
            {{"ad_provider_key", "MaxBidfloorSuper"}, {"ad_max_data", {{"BidfloorConfig", json::Parse(config)}}}});
        values.emplace("ad_unit_floor_table", kFloors);
        Start(values, ads);
        // Further time, on top of the two seconds in Start, for the rungs to be tried one after
        // another.
        RunSeconds(3);
    }

    // The rungs are out of price order and include one without a floor in the table. Doubled
    // braces are literal braces to fmt.
    static std::string Ladder(int loadCount) {
        return fmt::format(R"({{"Interstitial": {{"DefaultId": "i", "BidFloorLoadCount": {},
                                                  "BidfloorIds": ["f16", "f2", "unlisted", "f8", "also2", "f1", "f4"]}},
                                "Rewarded": {{"DefaultId": "r"}}, "Banner": "b"}})",
                           loadCount);
    }
};

TEST_F(BidFloor, ARoundStepsDownThroughTheRungsJustAboveTheDefaultAd) {
    const struct {
        int loadCount;
        double defaultRevenue;
        std::vector<std::string> loads;
    } cases[] = {{3, 0.0015, {"i", "f4", "also2", "f2"}},
                 {1, 0.002, {"i", "f4"}},
                 {3, 0.009, {"i", "f16"}},
                 {3, 0.016, {"i"}},
                 {0, 0.0015, {"i"}},
                 {2147483647, 0.005, {"i", "f16", "f8"}}};
    for (const auto& [loadCount, defaultRevenue, loads] : cases) {
        const Json filling{{"load", "ok"}, {"revenue", defaultRevenue}};
        // Everything but the default unit fails, so a round runs through all the rungs it picked.
        StartWith(Ladder(loadCount), Json{{"default", {{"load", "fail"}}}, {"units", {{"i", filling}}}}.dump());
        EXPECT_EQ(Units("load", "interstitial"), loads) << loadCount << " above " << defaultRevenue;
    }
}

TEST_F(BidFloor, TheDefaultUnitWinsATieAndOneReadyRungIsEnough) {
    StartWith(Ladder(1));
    ShowInterstitial();
    CloseAdAfter(0.1);
    RunSeconds(3);
    EXPECT_EQ(_closes, 1);
    EXPECT_THAT(Units("show"), ElementsAre("i"));
    // After the show only "i" is loaded again: f4 is still ready, and with a count of 1 no further
    // rung is needed.
    EXPECT_THAT(Units("load", "interstitial"), ElementsAre("i", "f4", "i"));
    // The ladder is kept in rising order of floor, so f16 comes last.
    EXPECT_EQ(IDebuggerInterstitialProvider::Global()->InterstitialIds().back()->Identifier(),
              "InterstitialBidfloor6_16.00");
}

TEST_F(BidFloor, TellsTheServiceNotToLoadOrRetryByItself) {
    StartWith(R"({"Interstitial": {"DefaultId": "i0", "BidfloorIds": ["i2", "i1"]},
                  "Rewarded": {"DefaultId": "r0", "BidfloorIds": ["r1"], "BidFloorAutoRetry": true}})");
    std::vector<std::string> parameters;
    for (const Json& call : _platform.Journal("ads", "setExtraParameter")) {
        // A call without an ad unit is listed as "all".
        parameters.push_back(
            fmt::format("{} {}={}", call.value("adUnitId", "all"), call.value("key", ""), call.value("value", "")));
    }
    // Default units appear in the first list but keep their automatic retries. So does r1, because
    // its ladder asks for BidFloorAutoRetry.
    EXPECT_THAT(parameters, ElementsAre("all disable_b2b_ad_unit_ids=i0,i2,i1,r0,r1", "i2 disable_auto_retries=true",
                                        "i1 disable_auto_retries=true"));
}

TEST_F(BidFloor, OneBadLadderLeavesTheOtherFormatsRunning) {
    LogWatch::Allow("[Ads] [Provider] ");
    // One ladder is missing altogether, the other has no default unit. Both switch off
    // interstitials only.
    for (const char* ladder : {"null", R"({"BidfloorIds": ["f1"]})"}) {
        // The empty rung is reported and passed over, and f4 behind it still loads.
        StartWith(fmt::format(R"({{"Interstitial": {}, "Rewarded": {{"DefaultId": "r", "BidfloorIds": ["", "f4"]}},
                                   "Banner": "b"}})",
                              ladder));
        EXPECT_FALSE(ShowInterstitial());
        EXPECT_THAT(Units("load"), ElementsAre("r", "f4"));
        EXPECT_THAT(Units("createBanner"), ElementsAre("b"));
    }
    // The close callback ran in both runs although no ad was shown, so a caller waiting for it is
    // not left hanging.
    EXPECT_EQ(_closes, 2);
    for (const char* error : {"Interstitial ads are off", "Interstitial is not ready", "Ad unit ID is null or empty"}) {
        EXPECT_EQ(LogWatch::Take(error), 2) << error;
    }
}

TEST_F(BidFloor, TimedRoundsStopAtTheirCountUntilAnAdIsShown) {
    // A count of 0 keeps the strategy's own ladder away from f4, so the loads counted below come
    // from the separate loader.
    StartWith(Ladder(0), R"({"units": {"f4": {"load": "fail"}}})");
    InterstitialBidfloorSuper loader;
    loader.Init(BFSuperAdUnitConfig{.DefaultId = "timed",
                                    .BidfloorIds = {"f4"},
                                    .AutoReloadConfig = {.Enable = true, .ReloadInterval = 5, .ReloadCount = 2}});
    RunSeconds(30);
    // One first round and two timed ones, though 30 seconds would have room for more at 5-second
    // intervals. Showing an ad starts the count afresh, which adds three again.
    EXPECT_EQ(std::ranges::count(Units("load"), "f4"), 3);
    loader.Show({});
    CloseAdAfter(0.1);
    RunSeconds(30);
    EXPECT_EQ(std::ranges::count(Units("load"), "f4"), 6);
}

TEST_F(BidFloor, ARefusedLoadBacksOffLikeAFailedOne) {
    struct Permission final : Entity, IAdRewardedLoadPermission {
        bool CanLoad() const override { return isGiven; }
        bool isGiven = false;
    } permission;
    StartWith(Ladder(0));
    // Registered after the first load, so an ad is ready to show and only the reload is refused.
    IAdRewardedLoadPermission::Register(permission);
    ShowRewarded();
    CloseAdAfter(3.2);
    RunSeconds(2);
    // Granting permission does not trigger a load; the wait already running has to end. The checks
    // fall about 5.5 and 6.5 seconds after the close, which fits waits of 2 and then 4 seconds.
    permission.isGiven = true;
    RunSeconds(3);
    EXPECT_FALSE(Ads().IsRewardedVideoReady());
    RunSeconds(1);
    EXPECT_TRUE(Ads().IsRewardedVideoReady());
    EXPECT_EQ(_rewards, 1);
}

TEST_F(BidFloor, SegmentsNeedTheirPermissionAndThePriceListSkipsBadLines) {
    StartWith(Ladder(0), "{}",
              {{"max_segment_permission", "true"},
               {"default_waterfall_type", "1"},
               {"ad_unit_bidfloor_dictionary", "a, 1.5\nb,x\nc,1,2\r\na,2\r\nd,(3)\ne,4-"}});
    EXPECT_THAT(_platform.Journal("ads", "setSegments"), IsEmpty());
    // The later line for "a" wins. An unreadable number or a third field gives 0, as for an
    // unknown unit, and both parentheses and a trailing minus make a number negative.
    const std::pair<const char*, double> prices[] = {{"a", 2}, {"b", 0}, {"c", 0}, {"d", -3}, {"e", -4}};
    for (const auto& [id, price] : prices) EXPECT_EQ(IAdEcpmProvider::Global()->GetEcpm(id), price) << id;
}

TEST(FloorTable, KeepsWhatCanBeReadOfEachRow) {
    // Type and unit are trimmed, and the type may be in lower case. Price columns run Default,
    // Default1, then Wf1 onwards, so in the row for "long" Wf6 is 8 and the ninth price is
    // ignored.
    WaterfallManager::Parse(
        "type,id,Default\nINTER,short\n,noTag,1\ninter , a , 0.1 ,x,3\r\nREWARD,b,9\nREWARD,b,1e1\n"
        "REWARD,long,1,2,3,4,5,6,7,8,9\nBANNER,c,1");
    const struct {
        // None reads the Default column, an unreadable cell or a missing one gives 0, and the
        // second row for "b" replaces the first. Floors are held as float, hence 0.1f.
        const char* id;
        EWaterfallType column;
        double floor;
    } cases[] = {{"a", None, 0.1f},  {"a", Default1, 0}, {"a", Wf1, 3},         {"a", Wf2, 0},
                 {"b", Default, 10}, {"long", Wf6, 8},   {"noTag", Default, 0}, {"c", Default, 0}};
    for (const auto& [id, column, floor] : cases) EXPECT_EQ(WaterfallManager::GetFloor(id, column), floor) << id;
    EXPECT_THAT(WaterfallManager::GetDebugInfo(),
                ContainsRegex("- Default</color>\n  <color=#E6E6FA>b {27}</color> <color=#98FB98>10</color>\n.*long "));
}

TEST(FloorTable, TheNearestWaterfallWinsAndTheLaterOneOfATie) {
    WaterfallManager::Parse("INTER_M,ref,0,0,0.5,1,2,4,8,16");
    // The Wf floors are 0.5, 1, 2, 4, 8 and 16. 2.9 is 0.9 from 2 and 1.1 from 4, so Wf3 wins; 3
    // is equally far from both and goes to the later Wf4. 0 gives Wf1, so the two default columns
    // take no part.
    const std::pair<float, EWaterfallType> cases[] = {{0, Wf1}, {2.9f, Wf3}, {3, Wf4}, {99, Wf6}};
    for (const auto& [ecpm, type] : cases)
        EXPECT_EQ(WaterfallManager::GetWaterFall(EAdFormat::Interstitial, ecpm), type) << ecpm;
    // The table has no row for rewarded ads, so the answer is Default, while a banner is refused
    // with an exception.
    EXPECT_EQ(WaterfallManager::GetWaterFall(EAdFormat::RewardedVideo, 3), Default);
    EXPECT_EQ(WaterfallManager::GetNearestWf({{Default, 1}, {Default1, 3}}, 2), Default1);
    EXPECT_THROW(WaterfallManager::GetWaterFall(EAdFormat::Banner, 3), std::out_of_range);
}

}  // namespace
}  // namespace Kivra::Advertisement::Max
