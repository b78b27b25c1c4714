/*
 * Checks the way of a remote value from the service to the getters the game reads. The adapter
 * waits, fetches and converts single values; Configurations::Initialize then fills the entries of
 * the collection from it and stores them in Prefs, where a later run without an answer finds them.
 * The getters finally apply limits and the player's segment. Connect must therefore come before
 * Initialize, and a test with several runs relies on Prefs outliving the restart.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "game/data/remote/QuarrowFirebase.h"
#include "game/data/remote/RemoteConfigCollection.h"
#include "platform/AnalyticsService.h"
#include "tests/support/Frames.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using platform::Prefs;
using testing::RunSeconds;
namespace LogWatch = testing::LogWatch;

class GameRemoteConfig : public testing::Test {
protected:
    static QuarrowFirebase& AddAdapter() { return SceneObject::Create("Remote").AddComponent<QuarrowFirebase>(); }

    /// Begins a run and goes on until the adapter has what `answers` says.
    QuarrowFirebase& Connect(std::string_view answers) {
        platform.Restart(fmt::format(R"({{"remoteConfig":{}}})", answers));
        platform::AnalyticsService::Get().CheckDependencies();
        QuarrowFirebase& adapter = AddAdapter();
        // The fetch falls between 2.9 and 3.9 seconds after the adapter starts. Until then a read
        // gives the caller's default, which is why 7 is expected even if the answers hold a
        // "number".
        RunSeconds(2.9);
        EXPECT_EQ(adapter.GetRemoteConfigData("number", 7), 7);
        RunSeconds(1);
        EXPECT_TRUE(adapter.IsDataFetched());
        return adapter;
    }

    void RunWithValues(std::string_view values) {
        Connect(fmt::format(R"({{"values":{}}})", values));
        // Has to follow Connect: the entries take what the adapter holds at this moment.
        Configurations::Initialize();
    }

    testing::TestPlatform platform;
};

TEST_F(GameRemoteConfig, AValueThatDoesNotConvertReadsAsZeroAndAMissingOneAsTheDefault) {
    const auto& remote = Connect(R"({"values":{"number":" -3 ","word":"abc","huge":"2147483648","flag":"TRUE"}})");

    // Spaces around a number are accepted. "2147483648" is one more than an int can hold and reads
    // as 0 like plain text does, whereas a key that is not there gives the default.
    for (const auto& [key, value] : {std::pair{"number", -3}, {"word", 0}, {"huge", 0}, {"missing", 7}}) {
        EXPECT_EQ(remote.GetRemoteConfigData(key, 7), value) << key;
    }
    EXPECT_TRUE(remote.GetRemoteConfigData("flag", false));
    // The result is false although the default is true: a value that is present but does not
    // convert does not fall back to the default. This read also causes the one log line for
    // "number".
    EXPECT_FALSE(remote.GetRemoteConfigData("number", true));
    EXPECT_EQ(remote.GetRemoteConfigData<std::string>("number", ""), " -3 ");
    for (const char* key : {"word", "huge", "number"}) {
        EXPECT_EQ(LogWatch::Take(fmt::format("[RemoteConfig] The value of '{}' does not convert: ", key)), 1) << key;
    }
    EXPECT_EQ(LogWatch::Take("Firebase Installation ID: "), 1);
}

TEST_F(GameRemoteConfig, FetchedValuesServeLaterRunsThatGetNone) {
    RunWithValues(R"({"bannerEnable":"true","backgroundSkinID":2,"interstitialMinDay":-3,)"
                  R"("levelTimeConfig":{"levelTimes":[30,40]}})");
    EXPECT_EQ(Prefs::Get().GetString("bannerEnable"), "True");
    EXPECT_EQ(Prefs::Get().GetString("levelTimeConfig"), R"({"levelTimes":[30,40]})");
    // The fetched -3 is raised to 0 by the getter.
    EXPECT_EQ(Configurations::INTER_MINIMUM_DAY(), 0);

    Connect(R"({"outcome":"fail"})");
    EXPECT_FALSE(Configurations::BANNER_ENABLE()) << "the stored value, until the entries are fetched";
    // Set after Connect, since the restart begins with fresh entries, and before Initialize, which
    // reads the flag. The entry then stays at 0 although Prefs holds a 2.
    RemoteConfigCollection::Instance().backgroundSkinID.fetch = false;
    int completions = 0;
    // Adds one if initialization already counts as finished when the call comes, so the sum shows
    // both that it came once and that it came late enough.
    Configurations::RegisterOnInitComplete(Owner::None(), [&] { completions += Configurations::IsInitialized(); });
    Configurations::Initialize();

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Configurations::BANNER_ENABLE());
    EXPECT_THAT(Configurations::LEVEL_TIMES(), testing::ElementsAre(30, 40));
    EXPECT_EQ(Configurations::BACKGROUND_SKIN_ID(), 0);
    EXPECT_EQ(Prefs::Get().GetString("backgroundSkinID"), "2");
    EXPECT_EQ(RemoteConfigCollection::Instance().GetNonFetchingFieldsMessage(),
              "Fields not set to fetch: backgroundSkinID");
}

TEST_F(GameRemoteConfig, AMalformedRecordKeepsItsFallbackAndSparesTheOtherEntries) {
    // The damaged text is read in the first run and replaced there by the default, so the later
    // runs find valid JSON and the log has a single line about it.
    Prefs::Get().SetString("levelTimeConfig", "{damaged");
    RunWithValues(R"({"userAttributionConfig":{"blendedCampaign":{"coin_endgame_reward":75}}})");
    EXPECT_EQ(Prefs::Get().GetString("levelTimeConfig"), R"({"levelTimes":[]})");

    // The broken record falls back to the 75 stored by the run before and leaves that in Prefs.
    // The entry for the banner, in the same answer, is still taken.
    RunWithValues(R"({"userAttributionConfig":"{oops","bannerEnable":true,"lunetEndDate":"soon"})");
    EXPECT_EQ(Configurations::REWARD_COIN(), 75);
    EXPECT_THAT(Prefs::Get().GetString("userAttributionConfig"), testing::HasSubstr(R"("coin_endgame_reward":75)"));
    EXPECT_TRUE(Configurations::BANNER_ENABLE());
    // This run sent no start date, so the default stands; a date that cannot be read gives no date
    // at all.
    EXPECT_EQ(Configurations::LUNET_START_DATE(), platform::DateTime::FromLocal(2027, 1, 1));
    EXPECT_EQ(Configurations::LUNET_END_DATE(), std::nullopt);
    EXPECT_EQ(LogWatch::Take("The value of 'levelTimeConfig' does not convert: invalid JSON"), 1) << "the cached one";
    EXPECT_EQ(LogWatch::Take("The value of 'userAttributionConfig' does not convert: invalid JSON"), 1);

    RunWithValues(R"({"lunetStartDate":"soon"})");
    EXPECT_EQ(Configurations::LUNET_START_DATE(), std::nullopt);
}

TEST_F(GameRemoteConfig, GettersFollowThePlayersSegment) {
    RunWithValues(R"({"userAttributionConfig":{"blendedCampaign":{"inter_lv":10},"adsCampaign":{"inter_lv":11},)"
                  R"("purchasedUsers":{"inter_lv":-1},"IAPUsers":{"inter_lv":13}}})");

    // Segments 4 and -1 lie outside the four known ones and get the values of the blended
    // campaign. A level of -1 turns these ads off, which happens for segment 2.
    for (const auto& [segment, level] : {std::pair{0, 10}, {1, 11}, {2, -1}, {3, 13}, {4, 10}, {-1, 10}}) {
        PlayerData::Current().userAttributionIndex = segment;
        EXPECT_EQ(Configurations::INTER_MINIMUM_LEVEL(), level) << segment;
        EXPECT_EQ(Configurations::INTER_ENABLE(), segment != 2) << segment;
    }
}

TEST_F(GameRemoteConfig, AServiceThatStartsLateGetsASecondWait) {
    const QuarrowFirebase& adapter = AddAdapter();
    // Long enough for the first wait to run out with the service still down, which logs the one
    // warning. The second wait ends between 5.9 and 6.9 seconds after the start.
    RunSeconds(4);
    platform::AnalyticsService::Get().CheckDependencies();
    RunSeconds(1.9);
    EXPECT_FALSE(adapter.IsDataFetched());
    RunSeconds(1);

    EXPECT_TRUE(adapter.IsDataFetched());
    EXPECT_EQ(LogWatch::Take("FirebaseRemoteConfig is not initialized."), 1);
}

TEST_F(GameRemoteConfig, AServiceThatNeverStartsLeavesTheDefaultsWithoutAFault) {
    const QuarrowFirebase& adapter = AddAdapter();
    // A whole minute brings a single warning, so the message is not repeated while the service
    // stays away.
    RunSeconds(60);
    EXPECT_FALSE(adapter.IsDataFetched());
    EXPECT_EQ(adapter.GetRemoteConfigData("number", 7), 7);
    EXPECT_THAT(platform.Journal("analytics"), testing::IsEmpty()) << "neither a fetch nor an installation id";
    EXPECT_EQ(LogWatch::Take("FirebaseRemoteConfig is not initialized."), 1);
}

TEST(RemoteReward, CanNeitherTakeCoinsNorOverflowWhenMultiplied) {
    int& reward = RemoteConfigCollection::Instance().userAttributionConfig.value.blendedCampaign.coin_endgame_reward;
    // A negative reward becomes 0 and a huge one is held at 1,000,000, which an int can still hold
    // after multiplying by up to 2147.
    for (const auto& [remote, paid] : {std::pair{-50, 0}, {70, 70}, {std::numeric_limits<int>::max(), 1'000'000}}) {
        reward = remote;
        EXPECT_EQ(Configurations::REWARD_COIN(), paid);
    }
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
