/*
 * Plays through rewarded offers, ad breaks, ad loading, the banner and reminders in a scripted
 * game. A test sets the services and the player's save before the start, taps its way to the ad,
 * and then reads the journal of platform calls, the tracked events and the player's data. The
 * rewarded tests share `ExpectOnlyAWatchedAdPays`, which needs its offer to be on screen already.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/economy/AddMoreLives.h"
#include "tests/game/ui/HudScenario.h"
#include "tests/support/HomeScenario.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ProjectFolder.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using testing::ElementsAre;
using testing::HudScenario;
using testing::IsEmpty;
using testing::LevelScenario;
using testing::Scenario;
using testing::SizeIs;
namespace LogWatch = testing::LogWatch;

constexpr const char* kPastTheFirstAdBreak = R"({"currentLevel": 23, "showNoAdPackToday": true})";

std::string ExampleServices() {
    return files::Read(testing::ProjectFolder() / "docs/services.example.json").value();
}

// Keeps the journal's order, so callers can check which unit came first as well as how many there
// were.
std::vector<std::string> UnitsOf(const Scenario& game, std::string_view call, std::string_view format) {
    std::vector<std::string> units;
    for (const Json& entry : game.Journal("ads", call)) {
        if (entry["format"] == format) units.push_back(entry["adUnitId"]);
    }
    return units;
}

/// Takes an offer twice: skips the first ad, and watches the second. `gain` measures what the offer pays.
void ExpectOnlyAWatchedAdPays(Scenario& game, std::string_view offer, RewardAdsType placement,
                              const std::function<int()>& gain, int reward) {
    // Read once for both rounds. The skipped round must therefore leave the gain at 0, and the
    // watched one must bring it to exactly `reward`.
    const int before = gain();
    // An absolute count, so the placement must not have been used earlier in the scenario.
    const auto timesCounted = [&] { return PlayerData::Current().GetAdsCountByType(placement)->currentCountToday; };
    // The skipped ad comes first, which also shows that skipping leaves the offer open to be taken
    // again.
    for (const bool isWatched : {false, true}) {
        game.Tap(offer);
        game.WaitForControl("closeAd");
        // The same button closes the ad both times; how long the ad has run decides whether it
        // counts as watched.
        game->Step(isWatched ? 8 : 2.5);
        game.Tap("closeAd");
        game->Step(1.5);
        // Not all offers end in this panel, so it is closed where it turns up.
        if (game.CanTap("IAPSuccessPanel/OnContinue")) game.Tap("IAPSuccessPanel/OnContinue");
        game->Step(3);
        EXPECT_EQ(gain() - before, isWatched ? reward : 0) << (isWatched ? "watched" : "skipped");
        EXPECT_EQ(timesCounted(), isWatched ? 1 : 0);
    }
    // Both ads were shown though one paid. Another rewarded ad earlier in the scenario would upset
    // this count.
    EXPECT_THAT(UnitsOf(game, "show", "rewarded"), SizeIs(2));
    for (const Json& impression : game.Events("ad_impression")) EXPECT_EQ(impression["placement"], EnumName(placement));
}

int Coins() {
    return PlayerData::Current().Coin();
}

TEST(RewardedPlacement, MultipliesTheCoinsOfAWin) {
    HudScenario game(R"({"currentLevel": 6})");
    game.Win();
    ExpectOnlyAWatchedAdPays(game, "collectBtnRWAd", RewardAdsType::RW_MULTIPLY_COIN, Coins, 100);
}

TEST(RewardedPlacement, ContinuesALostLevel) {
    HudScenario game(R"({"currentLevel": 6})", testing::Lasting(2));
    game.RunOutOfTime();
    // A continue leaves no balance to read, so the gain is the number of tracked events that name
    // the ad as the means. The default covers events without that field.
    const auto continues = [&] {
        return static_cast<int>(std::ranges::count_if(
            game.Events("level_track"), [](const Json& event) { return event.value("revive_type", "") == "RwAd"; }));
    };
    ExpectOnlyAWatchedAdPays(game, "FailPanel/rwAdsButton", RewardAdsType::RW_CONTINUE, continues, 1);
}

TEST(RewardedPlacement, BuysABooster) {
    HudScenario game(R"({"currentLevel": 6, "boosterUnlocked": [true, true, true]})");
    game.Tap("ActivateBooster1");
    // The index matches the button tapped above, `ActivateBooster1`.
    const auto hammers = [] { return PlayerData::Current().boosterOwned[1]; };
    ExpectOnlyAWatchedAdPays(game, "AddMoreBoosterPopup/rwAdsButton", RewardAdsType::RW_BUY_BOOSTER, hammers, 3);
}

TEST(RewardedPlacement, BuysALife) {
    // The gain is read from the number of lives, so a life that grew back during the helper's
    // waits would be taken for a reward.
    HudScenario game(R"({"currentLevel": 6, "lifeInfo": {"life": 2, "regenLifeTimer": 1500}})");
    // Opens the popup directly, without first using up the lives.
    game.Hud().universalUI->addMoreLivesPopup->Init({}, {}, false);
    const auto lives = [] { return PlayerData::Current().lifeInfo.life; };
    ExpectOnlyAWatchedAdPays(game, "AddMoreLives/rwAdsButton", RewardAdsType::RW_BUY_LIFE, lives, 1);
}

TEST(RewardedPlacement, UnlocksAnArea) {
    HudScenario game("{}");
    // The popup's callback is the sole measure here: it must not run for the skipped ad, and must
    // run once for the watched one.
    int unlocks = 0;
    game.Hud().ShowUnlockAreaPopup([&] { ++unlocks; });
    ExpectOnlyAWatchedAdPays(
        game, "UnlockAreaPopup/WatchAd", RewardAdsType::RW_UNLOCK_OBSTACLE, [&] { return unlocks; }, 1);
}

TEST(RewardedPlacement, TakesTheShopsDailyGift) {
    testing::HomeScenario game;
    game.WithoutSeason();
    game.StartAtHome();
    game.Tap("ShopTabButton");
    // The helper taps the offer at once, so it has to be in view by then.
    game.ScrollTo("OnPurchaseWithAd");
    ExpectOnlyAWatchedAdPays(game, "OnPurchaseWithAd", RewardAdsType::RW_EXTRA_COIN, Coins, 100);
}

TEST(AdBreak, EndsWhateverBecomesOfItsAd) {
    // An ad that fails to show still leaves a `show` call in the journal but nothing to close; one
    // that fails to load is not asked to show at all.
    const struct {
        const char* unit;
        std::size_t shows;
        bool isSeen;
    } cases[] = {{"{}", 1, true}, {R"({"show": "fail"})", 1, false}, {R"({"load": "fail"})", 0, false}};
    for (const auto& [unit, shows, isSeen] : cases) {
        LevelScenario game;
        game.SetServices(fmt::format(R"({{"ads": {{"default": {}}}}})", unit));
        game.SeedPlayer(kPastTheFirstAdBreak);
        game.StartLevel();
        game.Win();
        game.Tap("collectBtn");
        if (isSeen) {
            game.WaitForControl("closeAd");
            // Leaves the game while the ad is open, to check that the ad can still be closed after
            // the return.
            game->Background(30);
            game.Tap("closeAd");
        }
        // The three cases must all arrive here, with the win counted: level 23 has become 24.
        game.WaitForControl("playButton");
        EXPECT_EQ(game.Player().currentLevel, 24) << unit;
        EXPECT_THAT(UnitsOf(game, "show", "interstitial"), SizeIs(shows)) << unit;
    }
}

TEST(AdLoading, BacksOffAfterFailuresWhileTheMinuteTickStartsChainsOfItsOwn) {
    Scenario game;
    // Fails rewarded loads alone, so that their retries can be timed.
    game.SetServices(R"({"ads": {"units": {"android-rewarded": {"load": "fail"}}}})");
    game.Launch();
    // Long enough for the last expected load, at 126 s, and short of the next minute tick at 180
    // s.
    game->Step(130);

    std::vector<double> times;
    for (const Json& load : game.Journal("ads", "load")) {
        if (load["format"] == "rewarded") times.push_back(load["time"]);
    }
    // Waits of 2, 4, 8, 16 and 32 s with the tick at 60 s among them; then the tick at 120 s, and both chains after 64
    // s.
    const double expected[] = {0, 2, 6, 14, 30, 60, 62, 120, 124, 126};
    // Has to stop the test on a mismatch, since the loop below indexes `expected` by the size of
    // `times`.
    ASSERT_THAT(times, SizeIs(std::size(expected)));
    // Times count from the first load, which takes the start-up delay out. The load at 30 s leads
    // to the one at 62 s, the tick's load at 60 s to 124 s, and 62 s to 126 s.
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[0], expected[i], 1) << "load " << i;
}

TEST(AdLoading, TheExampleShowsTheBestRungAndTheBannerAndCarriesSegmentsIntoTheNextRun) {
    LevelScenario game;
    game.SetServices(ExampleServices());
    game.SeedPlayer(kPastTheFirstAdBreak);
    game.StartLevel();
    game.WaitForText("This banner is a placeholder.");
    // The order matters here: the plain unit is asked for before the two rungs.
    EXPECT_THAT(UnitsOf(game, "load", "interstitial"), ElementsAre("inter", "inter-high", "inter-mid"));

    game.Win();
    game.Tap("collectBtn");
    game.Tap("closeAd");
    game->Step(1);
    // Three units were asked for, but the one shown is not the first of them.
    EXPECT_THAT(UnitsOf(game, "show", "interstitial"), ElementsAre("inter-mid"));

    // The ads loaded last were worth 6.5 and 11, nearest to the second and third waterfalls' reference floors.
    game.Restart();
    const std::vector<Json> choices = game.Journal("ads", "setSegments");
    // Stops the test here if a choice is lacking, before the lines below index both.
    ASSERT_THAT(choices, SizeIs(2));
    // Compared as written text, so the order of the segments counts too.
    EXPECT_EQ(choices[0]["segments"].dump(), R"([{"key":8601,"values":[1]},{"key":8301,"values":[1]}])");
    EXPECT_EQ(choices[1]["segments"].dump(), R"([{"key":8602,"values":[2]},{"key":8302,"values":[3]}])");
    EXPECT_EQ(game.Events("ad_track").back()["bid_price"], 6) << "the floors follow the new waterfall";
}

TEST(AdBanner, LeavesTheLastRowOfATallBoardInReach) {
    // Ten rows, with one seat in the first and one in the last, make the board tall enough to
    // compete with the banner and the booster buttons for room.
    LevelScenario game(
        testing::Sketch("| A . r\n| . . .\n| . . .\n| . . .\n| . . .\n| . . .\n| . . .\n| . . .\n| . . .\n| B . b\n"
                        "A red\nB blue"));
    game.SetServices(ExampleServices());
    game.SeedPlayer(kPastTheFirstAdBreak);
    game.StartLevel();
    // The banner must be up before anything is measured, or the test would not see the room it
    // takes.
    game.WaitForText("This banner is a placeholder.");
    game->Step(1);

    constexpr float kHalfButtonPixels = 51;
    const float nearEdge = testing::BoardView::PixelOf({2, -1}).y;
    // Pixels count downwards, so the board's near edge must have the smaller y to lie above the
    // top of the button.
    EXPECT_LT(nearEdge, game.WaitForControl("ActivateBooster1").y - kHalfButtonPixels);
    game.finger.Drag(1, {{4, 0}});
    // One of the two seats has left, so the drag along row 0 did reach the board.
    EXPECT_THAT(testing::BoardView::Board().Seats(), SizeIs(1));
}

TEST(AdLoading, StartsOnTheBuiltInUnitsWhenRemoteConfigurationNeverAnswers) {
    LogWatch::Allow("RemoteConfig data fetch timeout.");
    LevelScenario game;
    game.SetServices(R"({"remoteConfig": {"outcome": "never"}})");
    game.SeedPlayer(R"({"currentLevel": 6})");
    game.StartLevel();
    // The level is already running, yet no ad call has been made: ads wait for the configuration.
    EXPECT_THAT(game.Journal("ads"), IsEmpty());

    game->Step(15);
    // `at` throws if there was no start, so a missing call fails the test instead of reading past
    // the end.
    EXPECT_NEAR(game.Journal("ads", "start").at(0)["time"].get<double>(), 20.5, 1);
    game.Win();
    game.Tap("collectBtnRWAd");
    game.WaitForControl("closeAd");
    EXPECT_THAT(UnitsOf(game, "show", "rewarded"), ElementsAre("android-rewarded"));
}

TEST(AdLoading, MalformedTablesAndRecordsLeaveTheGamePlayable) {
    // The faults are expected to be logged, so errors with this mark must not fail the test.
    LogWatch::Allow("[Ads] ");
    const std::pair<const char*, const char*> faults[] = {
        {"ad_unit_floor_table", ",,,\nINTER_M,inter-mid,nan,1e999,-inf\nREWARD_M\n\xEF\xBB\xBF"},
        {"ad_max_data", R"({"BidfloorConfig": {"Interstitial": {"DefaultId": 7}}})"},
        {"ad_max_data", R"({"BidfloorConfig": {"Interstitial": {"BidfloorIds": [null]}}})"},
        {"ad_max_data", R"({"DefaultAdUnitData": {}})"},
    };
    for (const auto& [key, value] : faults) {
        // Parsed afresh for each fault, so that one does not carry over into the next.
        Json services = json::Parse(ExampleServices());
        // Goes in as a string even where the fault is JSON, and replaces what the example has
        // under that key.
        services["remoteConfig"]["values"][key] = value;
        LevelScenario game;
        game.SetServices(services.dump());
        game.SeedPlayer(kPastTheFirstAdBreak);
        game.StartLevel();
        game.Win();
        game.Tap("collectBtn");
        game.WaitUntil("the home screen", [&] {
            // Whether an ad still appears depends on the fault, so it is closed if it is there and
            // not waited for.
            if (game.CanTap("closeAd")) game.Tap("closeAd");
            return game.CanTap("playButton");
        });
        EXPECT_EQ(game.Player().currentLevel, 24) << value;
    }
}

TEST(Reminders, ArePlannedAtTheStartAndAfreshEveryMinute) {
    Scenario game;
    // Half a minute before the hour: the 61 s below end at 15:00:31, past one minute tick and
    // short of a second.
    game.options.clock = platform::DateTime::FromLocal(2027, 1, 30, 14, 59, 30);
    game.Launch();
    game->Step(61);

    std::vector<std::vector<std::string>> plans;
    for (const Json& entry : game.Journal("notifications")) {
        // A cancellation opens a new plan and the sends after it fill that plan, so a send must
        // not come before the first cancellation.
        if (entry["call"] == "cancelAllScheduled") plans.emplace_back();
        // Cuts the year and the seconds: `2027-01-31T07:59:00` becomes `01-31T07:59`. A missing
        // time throws, because the empty default is shorter than 5.
        if (entry["call"] == "send") plans.back().push_back(entry.value("fireTime", "").substr(5, 11));
    }
    ASSERT_THAT(plans, SizeIs(2));
    EXPECT_THAT(plans[0],
                ElementsAre("01-31T07:59", "02-01T07:59", "02-02T07:59", "01-30T18:59", "01-31T18:59", "02-01T18:59",
                            "02-02T18:59", "02-03T19:59", "02-06T19:59", "02-13T19:59", "02-20T19:59", "03-01T19:59"));
    // Taking this one reminder out of the first plan leaves what the second should hold, so the
    // other eleven must come back unchanged.
    std::erase(plans[0], "01-30T18:59");
    EXPECT_EQ(plans[1], plans[0]) << "by then this evening is less than four hours away";
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
