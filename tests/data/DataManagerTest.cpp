/*
 * Exercises saving and loading of the player across simulated restarts, with a clock that the test
 * moves by hand. The save is one text under a key in the preferences: an outer JSON object with a
 * time stamp and the player's own JSON as an escaped string. StartWith plants such a text before a
 * load, and ComeBackAfter saves, restarts, lets time pass and loads again. A load has to come
 * before a save counts, so the tests begin with one of these helpers or with Load itself. They
 * cover the exact format, daily resets, damaged saves, odd clocks and the save modes.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "game/data/IAppSession.h"
#include "game/data/player/PlayerData.h"
#include "game/data/save/DataManager.h"
#include "platform/Haptics.h"
#include "platform/Prefs.h"
#include "tests/support/Frames.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using platform::DateTime;
using platform::Prefs;
namespace LogWatch = testing::LogWatch;

/// Every field differs from its default.
constexpr std::string_view kVeteran =
    R"({"currentLevel":41,"lifeInfo":{"life":2,"infiniteLifeTime":70,"regenLifeTimer":33,"Life":2,)"
    R"("IsInfiniteLife":true},"coinInfo":{"earnedCoin":400,"purchasedCoin":1000,"spentCoin":-900,)"
    R"("transactionHistory":[{"value":-900,"isEarned":false,"description":"Continue"}],"TotalCoin":500},)"
    R"("userAttributionIndex":2,"playCount":3,"interLevelCooldown":1,"currentBoosterIapProgress":4,)"
    R"("currentBrickPackIapProgress":5,"lunetData":{"userStartLunet":true,"userEndLunet":true,"startDate":"a",)"
    R"("endDate":"b","totalStarsCollected":17,"premiumPassOwned":true,"freePassStageClaimed":[0,1],)"
    R"("premiumPassStageClaimed":[0]},"dayAndSession":{"dayCount":6,"sessionCount":9,"noIapDayCount":2,)"
    R"("noBoosterPackDayCount":7,"noBrickPackDayCount":8,"OnDayAndSessionChanged":null},)"
    R"("iapPurchaseData":[{"bundleID":"starter","purchaseCount":2,"dailyPurchaseCount":1}],)"
    R"("boosterUnlocked":[true,false,true],"boosterOwned":[1,2,3],"playedLevels":[0,1],"attemptedLevels":[1,1],)"
    R"("loopPatternPosition":3,"recentSelectedIndices":[1],"featureIntroduced":["Ice"],"eyeButtonIntroduced":true,)"
    R"("showNoAdPackToday":true,"rewardedAdWatchedToday":2,"rewardAdsCount":[{"rewardAdsType":1,)"
    R"("currentCountToday":2}],"noAd":true,"skipAllAd":true,"rated":true,"sfxOn":false,"musicOn":false,)"
    R"("hapticOn":false,"UserAttributionType":2,"Coin":500,"IsLifeAvailable":true,"name":"PlayerData","flags":0})";

// The player's document sits inside the outer one as a string, so its quotes are escaped: {"a":1}
// becomes "{\"a\":1}". Nothing else is escaped, so the player's text must hold no backslashes. The
// doubled braces are fmt's way of writing single ones.
std::string SaveText(std::string_view timeStamp, std::string_view player) {
    return fmt::format(R"({{"saveTimeStamp":"{}","serializableObjectDatas":["{}"]}})", timeStamp,
                       strings::Replace(player, "\"", "\\\""));
}

class Save : public testing::Test {
protected:
    // The instances are asked for on each call, so the tests hold no reference to them across a
    // restart.
    static DataManager& Manager() { return DataManager::Instance(); }
    static PlayerData& Player() { return PlayerData::Current(); }
    static std::string Stored() { return Prefs::Get().GetString("SaveData"); }
    std::string Now() const { return platform.Clock().now.ToRoundTripText(); }

    void StartWith(std::string_view text) {
        platform.Restart();
        // The text goes in after the restart and before the load that is to find it.
        Prefs::Get().SetString("SaveData", text);
        Manager().Load();
    }

    // The clock moves between the save and the load, so the load sees these seconds as time spent
    // away. The preferences outlive the restart.
    void ComeBackAfter(double seconds) {
        Manager().Save();
        platform.Restart();
        platform.Clock().Advance(seconds);
        Manager().Load();
    }

    testing::TestPlatform platform;
};

TEST_F(Save, HasItsFixedFormAndLoadsBackWholeAfterARestart) {
    // Saving does nothing before the first load, so the load has to come first even though its
    // result is overwritten.
    Manager().Load();
    json::Overwrite(kVeteran, Player());
    ComeBackAfter(0);

    // No time passes in ComeBackAfter(0), so Now() still equals the stamp in the save. The load
    // itself does not rewrite the stored text.
    EXPECT_EQ(Stored(), SaveText(Now(), kVeteran));
    EXPECT_THAT(Now(), testing::MatchesRegex(R"(2027-01-15T12:00:00\.0000000[-+][0-9]{2}:[0-9]{2})"));
    // The load counts as a new session, 9 becoming 10, and that is the one difference from what
    // was saved.
    EXPECT_EQ(json::ToText(Player()), strings::Replace(kVeteran, R"("sessionCount":9)", R"("sessionCount":10)"));
    // The loaded hapticOn, which is false here, has to reach the platform as well.
    EXPECT_FALSE(platform::Haptics::Get().IsEnabled());
}

TEST_F(Save, StartingCoinsComeOnceAndDailyCountsEndWithTheFirstRunOfADay) {
    // Two minutes before midnight: the first return, after 60 seconds, falls at 23:59 on the same
    // day, and the second, after 120 more, at 00:01 on the next.
    platform.Clock().now = DateTime::FromLocal(2027, 1, 15, 23, 58);
    Manager().Load();
    EXPECT_TRUE(Manager().CloudLoaded());
    Player().RegisterIAPPurchase("pack");
    Player().IncreaseAdsCountByType(RewardAdsType::RW_UNLOCK_OBSTACLE);
    Player().showNoAdPackToday = true;

    ComeBackAfter(60);
    Player().RegisterIAPPurchase("pack");
    // One purchase before the restart and one after it, on the same day, add up.
    EXPECT_EQ(Player().TryGetDailyIAPPurchase("pack"), 2);
    EXPECT_EQ(Player().GetAdsCountByType(RewardAdsType::RW_UNLOCK_OBSTACLE).value().currentCountToday, 1);
    EXPECT_EQ(Player().dayAndSession.dayCount, 1);

    ComeBackAfter(120);
    EXPECT_EQ(Manager().OfflineTimeSpan(), std::chrono::minutes(2));
    EXPECT_EQ(Player().TryGetDailyIAPPurchase("pack"), 0);
    // The new day clears the daily count but leaves the lifetime count of purchases.
    EXPECT_EQ(Player().TryGetIAPPurchase("pack"), 2);
    EXPECT_EQ(Player().GetAdsCountByType(RewardAdsType::RW_UNLOCK_OBSTACLE).value().currentCountToday, 0);
    EXPECT_FALSE(Player().showNoAdPackToday);
    EXPECT_EQ(std::tuple(Player().dayAndSession.dayCount, Player().dayAndSession.sessionCount), std::tuple(2, 3));
    // Three loads have happened by now, and the starting 400 coins were granted once.
    EXPECT_EQ(Player().Coin(), 400);
}

TEST_F(Save, AnUnreadableOneIsSetAsideAndTheRunIsAFirstStart) {
    // The comma makes the load run before the player is turned into text, so the constant
    // describes a genuine first start.
    const std::string firstStart = (Manager().Load(), json::ToText(Player()));
    // The damage goes from outside to inside: no JSON, an empty list, a number where text belongs,
    // a null player, and a player whose fields have the wrong types.
    for (const std::string& text : {
             std::string("{ not json"),
             std::string(R"({"saveTimeStamp":"2027-01-01","serializableObjectDatas":[]})"),
             std::string(R"({"serializableObjectDatas":[7]})"),
             SaveText(Now(), "null"),
             SaveText(Now(), R"({"currentLevel":9,"attemptedLevels":[3],"rewardAdsCount":[],"noAd":"yes"})"),
         }) {
        StartWith(text);
        EXPECT_TRUE(Manager().CloudLoaded()) << text;
        // The last text has a readable currentLevel of 9, which must not show up here: a save that
        // fails in part is dropped whole.
        EXPECT_EQ(json::ToText(Player()), firstStart) << text;
        // The damaged text is kept unchanged under a key of its own.
        EXPECT_EQ(Prefs::Get().GetString("SaveData.damaged"), text);
    }
    EXPECT_EQ(LogWatch::Take("The save cannot be read"), 5);
}

TEST_F(Save, AnOddTimeStampCostsNothingAndGrantsNothing) {
    struct Case {
        std::string stamp;
        int life;
    };
    // The test clock stands at 2027-01-15. A stamp that cannot be read and one from the next day
    // count as no time away, so the life stays at 1; one from 1900 fills the lives up to 5 and no
    // further.
    for (const auto& [stamp, life] : {Case{"yesterday", 1}, Case{"2027-01-16", 1}, Case{"1900-01-01", 5}}) {
        StartWith(SaveText(stamp, R"({"currentLevel":7,"lifeInfo":{"life":1,"regenLifeTimer":600}})"));
        EXPECT_EQ(Player().currentLevel, 7) << stamp;
        EXPECT_EQ(Player().lifeInfo.life, life) << stamp;
        EXPECT_FALSE(Player().lifeInfo.IsInfiniteLife()) << stamp;
    }
}

TEST_F(Save, MissingKeysKeepTheirDefaultsAndComputedOnesAreIgnored) {
    // Coin is computed from the coin history, so the 9999 has no effect. A list that is too short
    // is filled up: [4] becomes 4, 0, 0.
    StartWith(SaveText(Now(), R"({"Coin":9999,"boosterOwned":[4],"dayAndSession":{"sessionCount":5}})"));

    // Zero and not 400: this is an existing save, so it gets no starting coins.
    EXPECT_EQ(Player().Coin(), 0);
    EXPECT_EQ(Player().lifeInfo.life, 5);
    EXPECT_THAT(Player().boosterOwned, testing::ElementsAre(4, 0, 0));
    EXPECT_EQ(Player().rewardAdsCount.size(), 7U);
}

TEST_F(Save, IsNotWrittenBeforeTheLoadOrWhileBypassed) {
    struct Bypassing final : Entity, IAppSession {
        bool BypassSavingThisSession() const override { return true; }
        void SetInstallationId(std::string /*id*/) override {}
    } session;

    // The first save comes before the load, the second while the session asks to bypass saving;
    // neither may write.
    Manager().Save();
    Manager().Load();
    IAppSession::Register(&session);
    Manager().Save();

    EXPECT_EQ(Stored(), "");
}

TEST_F(Save, HoldsTheLivesThatCameBackInTheBackground) {
    Manager().Load();
    testing::RunFrames(1);
    Player().lifeInfo = {.life = 1, .regenLifeTimer = 600};

    FrameLoop::RaisePause(true);
    platform.Clock().Advance(4000);
    // Nothing announces the end of the pause, and no time passes between this save and the load.
    // The load has no time away to turn into lives, so the three gained in 4000 seconds have to be
    // in the save already.
    ComeBackAfter(0);  // closed without coming to the front again

    EXPECT_EQ(Player().lifeInfo.life, 4);
}

TEST_F(Save, OnlyTheLocalModeDeletesAndTheFileModeDoesNothing) {
    StartWith(SaveText(Now(), "{}"));
    // The mode is a plain field of the shared manager, so the test switches it in place and
    // returns to PlayerPref before the deletion that has to work.
    Manager().saveType = SaveType::File;
    EXPECT_THROW(Manager().Save(), std::logic_error);
    EXPECT_THROW(Manager().Load(), std::logic_error);
    Manager().saveType = SaveType::Cloud;
    EXPECT_THROW(Manager().Delete(), std::logic_error);

    Manager().saveType = SaveType::PlayerPref;
    Manager().Delete();
    EXPECT_FALSE(Prefs::Get().HasKey("SaveData"));
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
