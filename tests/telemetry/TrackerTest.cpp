/*
 * Checks the names, fields and order of analytics events as they reach the service's journal. The
 * controller has to be added and frames run before an event gets through: what is tracked earlier
 * is dropped, not queued. Once ready, the service receives the user properties first and then the
 * events.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "telemetry/tracker/QuarrowTracker.h"
#include "telemetry/tracker/TrackerController.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace Analytics {
namespace {

using namespace testing;
using namespace Corvane::Quarrow::Scripts::QuarrowTracker;

void AddController() {
    // Level 7 and 250 coins come back below as unlock_level and soft_currency_current.
    SceneObject::Create("Tracker").AddComponent<TrackerController>().readPlayer = [] { return TrackedPlayer{7, 250}; };
}

TEST(Tracker, SendsTheFieldsThatAreSetInTheirOrder) {
    const TestPlatform platform;
    AddController();
    RunFrames(2);
    const auto lastEvent = [&] {
        const Json event = platform.Journal("analytics", "logEvent").back();
        std::string text = event["name"];
        // Joining the name and the fields into one text makes the order of the fields part of each
        // comparison.
        for (const auto& [name, value] : event["params"].items()) text += " " + name + "=" + value.get<std::string>();
        return text;
    };

    TrackLevelStart({});
    EXPECT_EQ(lastEvent(), "level_track mode=normal level=0 action_type=_start action_name=_start");
    TrackLevelContinue(false, "Time out", 3, "Coin");
    EXPECT_EQ(lastEvent(),
              "level_track mode=normal level=3 action_type=_action revive_reason=Time out "
              "action_name=_revive revive_type=Coin");
    TrackEndLevel({.currentLevel = 4, .isSuccess = true, .playTime = 57, .moves = 12, .eyeCount = 3}, "Won", false);
    // A won level leaves lose_reason empty although "Won" was passed. The 12 moves and
    // move_remain=188 add up to 200.
    EXPECT_EQ(lastEvent(),
              "level_track mode=normal duration=57 level=4 result=_win action_type=_end is_use_booster=_0 "
              "action_name=_end is_view_ads=_0 lose_reason= retry_count=0 hammer_count=0 wand_count=0 "
              "timer_count=0 move_count=12 eye_count=3 block_remain=0 move_remain=188");
    TrackEndLevel({.boosterUsed = {{0, 1}, {1, 2}, {2, 3}}, .revivesUsed = 4}, "Time Out!", true);
    // With a true last argument the given reason gives way to Force Quit. The boosters are keyed
    // by index: 0 is the timer, 1 the hammer and 2 the wand, so {2, 3} becomes wand_count=3.
    EXPECT_THAT(lastEvent(), HasSubstr("is_use_booster=_1 action_name=_end is_view_ads=_0 lose_reason=Force Quit "
                                       "retry_count=4 hammer_count=2 wand_count=3 timer_count=1"));
    TrackSoftCurrency("Continue", -900);
    // A negative amount is reported as _out and keeps its sign in value.
    EXPECT_EQ(lastEvent(),
              "soft_currency placement=Continue value=-900 action_type=_action action_name=_out currency=Coin");
    TrackBooster("Wand", 1, false, 9, true, false);
    EXPECT_EQ(lastEvent(),
              "booster_track action_name=_out action_type=_action placement=In Game booster_name=Wand "
              "value=1 move_count=0 type=Normal");
    TrackIAPSuccess("starter", true, "bundle");
    EXPECT_EQ(lastEvent(),
              "iap_track action_name=_purchase_success product_id=starter action_type=_end placement=_home "
              "type_shop=bundle");
}

TEST(Tracker, LosesWhatComesBeforeTheServiceIsReadyAndThenLeadsWithTheUserProperties) {
    const TestPlatform platform;
    TrackLoading();
    AddController();
    TrackLoading();
    RunFrames(2);
    TrackLoading();

    std::vector<std::string> calls;
    for (const Json& entry : platform.Journal("analytics")) {
        // Calls without a name are skipped. An event has no value of its own, so it ends in a bare
        // equals sign.
        if (entry.contains("name")) calls.push_back(entry.value("name", "") + "=" + entry.value("value", ""));
    }
    // TrackLoading was called three times, but loading_screen appears once: only the call after
    // the frames got through.
    EXPECT_THAT(calls, ElementsAre("unlock_level=7", "soft_currency_current=250", "hard_currency_current=0",
                                   "status_internet=ReachableViaLocalAreaNetwork", "device_ram=8192",
                                   "device_chip=Test Phone", "device_dpi=400", "loading_screen="));
}

TEST(Tracker, StaysSilentWhenTheServiceIsUnavailable) {
    const TestPlatform platform(R"({"analytics": {"available": false}})");
    AddController();
    RunFrames(2);
    TrackLoading();
    EXPECT_THAT(platform.Journal("analytics", "logEvent"), IsEmpty());
    EXPECT_EQ(LogWatch::Take("Could not resolve all Firebase dependencies: UnavailableDisabled"), 1);
}

}  // namespace
}  // namespace Analytics
