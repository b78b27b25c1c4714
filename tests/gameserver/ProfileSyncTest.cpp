/*
 * Runs the save manager and its cloud sync against a loopback server, with a test playing one or
 * more launches of the game. Launch begins a run and its fetch, Start also waits for the replies,
 * and SaveAt sets the level, saves and waits for the push. The preferences carry the user id and
 * the local save from one launch to the next, while the server holds the cloud copy. Most checks
 * turn on one rule: the copy with the higher level wins, and a failed fetch must cost neither side
 * its progress. The later tests cover linked accounts, social calls and look-ups.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/data/player/PlayerData.h"
#include "game/data/save/DataManager.h"
#include "game/flow/cloud/GameServer.h"
#include "platform/Prefs.h"
#include "sdk/gameserver/GameServerSetting.h"
#include "sdk/gameserver/transport/GameClientApi.h"
#include "telemetry/attribution/IAdjustService.h"
#include "tests/support/Frames.h"
#include "tests/support/LogWatch.h"
#include "tests/support/LoopbackGameServer.h"
#include "tests/support/TestPlatform.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using Kivra::GameServer::GameServerSetting;
using Kivra::GameServer::TextListener;
using platform::Prefs;
using testing::ElementsAre;
using testing::FinishRequests;
using Answer = testing::LoopbackGameServer::Answer;
namespace LogWatch = testing::LogWatch;

// Only adid matters to these tests. Clearing it makes the fetch of a player without a user id wait
// for one.
struct FakeAttribution final : Entity, Kivra::IAdjustService {
    void TrackEvent(std::string_view /*token*/) override {}
    void TrackEventIap(const platform::Purchase& /*purchase*/) override {}
    std::string GetCampaign() const override { return {}; }
    std::string GetAdid() const override { return adid; }
    Kivra::ECampaignType GetCampaignType() const override { return {}; }

    std::string adid = "adid";
};

class CloudSync : public testing::Test {
protected:
    CloudSync() {
        for (const char* routine : {"HandleGetNewUserData", "[API] ERROR", "[API] Access token expired!"})
            LogWatch::Allow(routine);
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static PlayerData& Player() { return PlayerData::Current(); }
    static GameServer& Sync() { return *GameServer::Instance(); }

    /// Begins a run in cloud mode; its fetch is on the way.
    void Launch() {
        platform.Restart();
        GameServerSetting::Instance()->serverUrl = server.Url();
        GameServerSetting::Instance()->requestTimeoutSeconds = timeoutSeconds;
        Kivra::GameServer::GameClientApi::InitGameClientApi();
        Kivra::IAdjustService::Register(&attribution);
        // The component's own fetch is turned off so that Load begins it, which is why saveType
        // has to be set before Load is called.
        SceneObject::Create("Server").AddComponent<GameServer>().autoFetchUserProfile = false;
        Data().saveType = SaveType::Cloud;
        Data().Load();
    }

    void Start() {
        Launch();
        FinishRequests();
    }

    static void SaveAt(int level) {
        Player().currentLevel = level;
        Data().Save();
        FinishRequests();
    }

    /// Gives the device the identity of a new cloud profile.
    void OwnProfile(int level, std::string_view gameData) {
        // gameData goes in as raw JSON, so a test can also pass null or a value of the wrong type.
        // The id in the preferences makes the next launch look this profile up instead of creating
        // one.
        userId = server.AddProfile(fmt::format(R"({{"Level":{},"GameDatas":{{"gamedata":{}}}}})", level, gameData));
        Prefs::Get().SetString(GameServer::PREFS_USER_ID, userId);
    }

    // OwnProfile(12) puts 12 both in the outer Level and in the game's own currentLevel. The rated
    // flag marks the cloud copy, since a new model has it false.
    void OwnProfile(int level) { OwnProfile(level, fmt::format(R"({{"currentLevel":{},"rated":true}})", level)); }

    Json CloudLevel() const { return server.Profile(userId)["Level"]; }

    testing::LoopbackGameServer server;
    FakeAttribution attribution;
    testing::TestPlatform platform;
    // This is the id the server gives to the first profile it creates; OwnProfile replaces it.
    std::string userId = "user1";
    // Launch copies this into the settings, so a change here takes effect at the next launch.
    int timeoutSeconds = 60;
};

TEST_F(CloudSync, AFirstRunCreatesAProfileAndEachSavePushesTheModel) {
    Launch();
    int idChanges = 0;
    int pushes = 0;
    // Listeners are added between Launch and FinishRequests, before the reply can be handled.
    Sync().OnIdChange.Add(Owner::None(), [&] { ++idChanges; });
    Sync().OnUserDataPushed.Add(Owner::None(), [&](const WenmarUserData&) { ++pushes; });
    EXPECT_FALSE(Data().CloudLoaded());
    FinishRequests();
    EXPECT_TRUE(Data().CloudLoaded());
    EXPECT_EQ(Prefs::Get().GetString("Kivra_GameServer_UserId"), userId);

    SaveAt(1);
    SaveAt(2);

    // The first save takes three calls: an update that is rejected, a login and the update again.
    // The second save needs one.
    EXPECT_THAT(server.TakeCalls(), ElementsAre("get-profile", "update", "login", "update", "update"));
    // Over the two saves OnUserDataPushed is raised once, and the rejected push is logged as
    // Unauthorized.
    EXPECT_EQ(std::pair(idChanges, pushes), std::pair(1, 1));
    Json profile = server.Profile(userId);
    EXPECT_EQ(profile["AdjustId"], "adid");
    EXPECT_EQ(profile["DeviceId"], platform.Device().info.uniqueId);
    EXPECT_EQ(profile["Level"], 2);
    EXPECT_EQ(profile["GameDatas"]["gamedata"].dump(), json::ToText(Player()));
    EXPECT_EQ(LogWatch::Take("Failed to push user profile: Unauthorized "), 1);
}

TEST_F(CloudSync, OnlyAHigherCopyReplacesTheModelWhoseListenersStay) {
    OwnProfile(12);
    Launch();
    int levelEvents = 0;
    // Set before the reply arrives. Cloud level 12 beats local level 0 and the whole model is
    // replaced, not merged, so noAd ends up false.
    Player().noAd = true;
    // The listener is added before the copy arrives and still hears the change, so listeners must
    // survive the replacement.
    Player().OnLevelInfoChanged.Add(Owner::None(), [&] { ++levelEvents; });
    FinishRequests();

    EXPECT_THAT(server.TakeCalls(), ElementsAre("user-profile", "login", "user-profile"));
    EXPECT_EQ(std::tuple(Player().currentLevel, Player().rated, Player().noAd), std::tuple(12, true, false));
    EXPECT_EQ(levelEvents, 1);
    SaveAt(12);
    EXPECT_EQ(server.Profile(userId)["AdjustId"], "adid") << "the server's copy had none";

    // The level equals the local one and only rated differs. A tie keeps the local model, so rated
    // stays true.
    OwnProfile(12, R"({"currentLevel":12,"rated":false})");
    Start();
    EXPECT_TRUE(Player().rated);
    EXPECT_TRUE(Data().CloudLoaded());
}

TEST_F(CloudSync, NoFailedFetchCostsEitherCopyAnything) {
    LogWatch::Allow("Failed to ");
    using enum Answer::Fault;
    // The nine failures are error statuses, 200 replies without a readable profile, and
    // connections that break or stay silent.
    for (const Answer& failure : {Answer{500}, Answer{302}, Answer{200, "<html>"}, Answer{200, ""}, Answer{200, "null"},
                                  Answer{200, R"({"error":"busy"})"}, Answer{200, R"({"Level":"high"})"},
                                  Answer{.fault = DroppedConnection}, Answer{.fault = Silence}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", failure.status, failure.body, static_cast<int>(failure.fault)));
        // A silent server is noticed only through the timeout, so that round uses one second
        // instead of sixty.
        timeoutSeconds = failure.fault == Silence ? 1 : 60;
        // Clears what the previous round saved, so the model starts again at level 0. OwnProfile
        // has to follow, as it stores the user id there.
        Prefs::Get().DeleteAll();
        OwnProfile(12);
        server.AnswerNext("user-profile", failure);
        Start();
        // The setting serves the run in progress and the field the next launch, so both go back to
        // 60.
        GameServerSetting::Instance()->requestTimeoutSeconds = timeoutSeconds = 60;
        Data().SetCloudLoaded(true);  // the game has given up waiting

        SaveAt(3);
        // Level 3 must not overwrite the 12 that the game has not taken over, but it is still
        // saved locally.
        EXPECT_EQ(CloudLevel(), 12);
        EXPECT_EQ(Player().currentLevel, 3);
        // The save holds the model as text inside JSON, so its quotes are escaped and the expected
        // text has a backslash.
        EXPECT_THAT(Prefs::Get().GetString("SaveData"), testing::HasSubstr(R"(currentLevel\":3,)"));

        // This fetch succeeds, and 12 beats the local 3.
        Start();
        EXPECT_EQ(Player().currentLevel, 12);
    }
}

TEST_F(CloudSync, ALateHigherCopyIsKeptUntilThePlayerCatchesUpWithIt) {
    OwnProfile(5);
    Launch();
    // Marks the cloud as loaded before the reply is in. A copy that comes later is then kept aside
    // and not applied in the middle of play.
    Data().SetCloudLoaded(true);
    SaveAt(1);  // while the fetch is still on its way
    SaveAt(4);
    // Levels 1 and 4 are below the cloud's 5, so the list holds the fetch and no update. Level 6
    // is above it and goes out.
    EXPECT_THAT(server.TakeCalls(), ElementsAre("user-profile", "login", "user-profile"));
    EXPECT_EQ(Sync().CurrentServerData()->Level, 5);
    EXPECT_FALSE(Player().rated);

    SaveAt(6);
    EXPECT_EQ(CloudLevel(), 6);
}

TEST_F(CloudSync, AHeldPushRetriesTheFetchAndThenGoesOut) {
    // Without a user id the launch asks for get-profile, and the 503 leaves it without one. The
    // save therefore has to fetch again before there is a profile to push to.
    server.AnswerNext("get-profile", {503, "later"});
    Start();
    EXPECT_EQ(LogWatch::Take("[API]Error ServiceUnavailable , later."), 1);
    EXPECT_TRUE(Data().CloudLoaded());
    SaveAt(2);
    EXPECT_EQ(CloudLevel(), 2);
    EXPECT_EQ(LogWatch::Take("Cannot push user profile: User ID is empty"), 1);

    // Drops the calls recorded so far, so the list below covers the second launch alone.
    server.TakeCalls();
    // The two 401 answers use up the first try and the one after the login, so the fetch fails.
    // The save then fetches again with success and pushes, which gives the last two calls in the
    // list.
    server.AnswerNext("user-profile", {401});
    server.AnswerNext("user-profile", {401});
    Start();
    EXPECT_FALSE(Data().CloudLoaded());
    SaveAt(3);
    EXPECT_THAT(server.TakeCalls(), ElementsAre("user-profile", "login", "user-profile", "user-profile", "update"));
    EXPECT_EQ(CloudLevel(), 3);
    LogWatch::Allow("Failed to ");
}

TEST_F(CloudSync, APushReplacesAMissingOrEmptyCopyButNotAnUnreadableOne) {
    // noAd cannot be read as a truth value, so the model stays at level 0. The copy may still hold
    // progress, so the push of level 1 is held back.
    OwnProfile(12, R"({"currentLevel":12,"noAd":"perhaps"})");
    Start();
    EXPECT_EQ(Player().currentLevel, 0);
    SaveAt(1);
    EXPECT_EQ(CloudLevel(), 12);

    // Null game data leaves nothing to lose, so the 12 beside it does not keep level 2 from going
    // out.
    OwnProfile(12, "null");
    Start();
    EXPECT_EQ(Player().Coin(), 400);
    SaveAt(2);
    EXPECT_EQ(CloudLevel(), 2);
    EXPECT_EQ(LogWatch::Take("Failed to parse user data: "), 2);

    // The server answers 404 for an id it does not know, and the push then creates the profile
    // under that same id.
    userId = "forgotten";
    Prefs::Get().SetString(GameServer::PREFS_USER_ID, userId);
    Start();
    SaveAt(3);
    EXPECT_EQ(CloudLevel(), 3);
    EXPECT_EQ(LogWatch::Take("Failed to get user profile by user ID: HTTP 404 NotFound"), 1);
}

TEST_F(CloudSync, WithoutAnAttributionIdTheFetchGivesUpAndOnlyTheLatestCallbackHears) {
    attribution.adid.clear();
    Launch();
    int calls = 0;
    // This callback takes the place of the one from Load, so CloudLoaded stays false when the
    // fetch gives up.
    Sync().FetchUserProfile(Owner::None(), [&] { ++calls; });
    // The wait ends somewhere between 19.5 and 21.5 seconds, and no request is sent in that time.
    testing::RunSeconds(19.5);
    EXPECT_EQ(calls, 0);
    testing::RunSeconds(2);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Data().CloudLoaded());
    EXPECT_THAT(server.TakeCalls(), ElementsAre());
}

TEST_F(CloudSync, TheServersIdentityAlwaysWins) {
    OwnProfile(0);
    // The reply names no Facebook id, so the stored one is cleared and not kept.
    Prefs::Get().SetString(GameServer::PREFS_FB_ID, "unlinked since");
    server.AnswerNext("user-profile", {200, R"({"_id":{"$oid":"other"},"Alias":"Ann","AppleId":"a"})"});
    Start();
    // This launch is checked before its own reply is handled, so the ids it shows must have been
    // stored by the first one.
    Launch();

    EXPECT_THAT((std::vector{Sync().UserId(), Sync().FbId(), Sync().Alias(), Sync().AppleId()}),
                ElementsAre("other", "", "Ann", "a"));
    EXPECT_EQ(LogWatch::Take("Error 2 UserId !"), 1);
    LogWatch::Allow("Failed to parse user data");
}

/// A game with linked accounts, whose player is at level 5.
class LinkingGame final : public Kivra::GameServer::GameServerBase<WenmarUserData> {
public:
    using ProfileSync::CheckAppleExist;
    using ProfileSync::CheckFacebookExist;

    // Collects the level of each profile handed to the game, in order of arrival.
    std::vector<int> appliedLevels;

private:
    WenmarUserData GetLocalUserData() const override { return {}; }
    // Lets a reply that holds nothing but a level count as having game data.
    bool HasGameData(const WenmarUserData& /*userData*/) const override { return true; }
    // This is above the levels 2 and 3 used below, so applying those shows that levels are not
    // compared for a linked account.
    int GetCurrentLevel() const override { return 5; }
    Kivra::GameServer::PlayerInfo GetPlayerInfo() const override { return {}; }
    std::string GetAdjustId() const override { return {}; }
    void ResetLocalData() override {}

    bool HandleGetNewUserData(const WenmarUserData& userData) override {
        appliedLevels.push_back(userData.Level);
        return true;
    }
};

TEST_F(CloudSync, ALinkedAccountsProfileIsAppliedEvenWhenItIsLower) {
    GameServerSetting::Instance()->serverUrl = server.Url();
    Prefs::Get().SetString(GameServer::PREFS_FB_ID, "f");
    Prefs::Get().SetString(GameServer::PREFS_APPLE_ID, "a");
    auto& game = SceneObject::Create("Server").AddComponent<LinkingGame>();
    game.autoFetchUserProfile = false;
    // Answers are matched by route, so it does not matter which of the two checks reaches the
    // server first. The result is the number of requests sent.
    const auto checkBoth = [&](const Answer& byFacebook, const Answer& byApple) {
        server.AnswerNext("by-fbid/f", byFacebook);
        server.AnswerNext("by-apple-id/a", byApple);
        game.CheckFacebookExist();
        game.CheckAppleExist();
        FinishRequests();
        return server.TakeRequests().size();
    };

    // Neither a 404 nor a 500 breaks the link: the next round still sends two requests.
    EXPECT_EQ(checkBoth({404}, {500}), 2U);
    EXPECT_EQ(LogWatch::Take("Failed to get user profile by Facebook ID: "), 1);
    EXPECT_EQ(LogWatch::Take("Failed to get user profile by Apple ID: "), 1);

    // Neither reply names a linked account, so afterwards there is nothing to look up.
    EXPECT_EQ(checkBoth({200, R"({"Level":2})"}, {200, R"({"Level":3})"}), 2U);
    EXPECT_THAT(game.appliedLevels, testing::UnorderedElementsAre(2, 3));
    EXPECT_EQ(checkBoth({}, {}), 0U);
}

TEST_F(CloudSync, SocialCallsCheckTheirInputsAndPassTheOutcomeOn) {
    struct Case {
        std::function<void(const TextListener&)> call;
        std::string sent;
        std::string failure;
        /// What the listener hears when the player has no user id.
        std::string refused;
    };
    // clang-format off
    const std::vector<Case> cases{
        {[](auto& l) { Sync().DeleteUserProfile(l); }, "by-user-id/user1", "delete user profile", "error"},
        {[](auto& l) { Sync().WinLevel({"w", 3}, l); }, R"({"userId":"w","score":3})", "win level", "error"},
        {[](auto& l) { Sync().GetSocialData(l); }, "social-data/user1", "get social data", "error"},
        {[](auto& l) { Sync().GetSocialDataByAlias(Sync().UserId(), l); }, "alias/user1", "get social data by alias 'user1'", "error"},
        {[](auto& l) { Sync().GetSocialDataByUserIds(std::vector<std::string>(Sync().UserId().empty() ? 0 : 1, "v"), l); },
         R"(["v"])", "get social data by user ids", "error"},
        {[](auto& l) { Sync().PushFetchedFacebookFriendList({"g"}, l); }, R"({"fbId":"f","friendsList":["g"]})",
         "push user Facebook Friend List", ""},
        {[](auto& l) { Sync().GetUserFriends(l); }, "friends/user1", "get user Friend List", ""},
        {[](auto& l) { Sync().RemoveFriendInServer("v", l); }, "friend/v?userId=user1", "Remove Friend", ""},
        {[](auto& l) { Sync().CancelFriendRequestInServer("r", l); }, "request/r?userId=user1", "Cancel Friend Request", ""},
        {[](auto& l) { Sync().AcceptFriendRequestInServer("r", l); }, R"({"requestId":"r","userId":"user1"})",
         "Accept Friend Request", ""},
        {[](auto& l) { Sync().SendFriendRequestInServer("v", l); }, R"({"fromUserId":"user1","toUserId":"v"})",
         "Send Friend Request", ""},
    };
    // clang-format on
    const auto outcomeOf = [](const Case& each) {
        std::string heard;
        // Both callbacks add to one text, so a listener called twice would give "replyreply". The
        // text is a local captured by reference, so the requests must be finished before it is
        // returned.
        each.call({Owner::None(), [&](const std::string& text) { heard += text; }, [&] { heard += "error"; }});
        FinishRequests();
        return heard;
    };

    // With neither an attribution id nor a user id no fetch goes out, so the cases first run for a
    // player without an id.
    attribution.adid.clear();
    Launch();
    for (const Case& each : cases) EXPECT_EQ(outcomeOf(each), each.refused) << each.failure;
    EXPECT_THAT(server.TakeCalls(), ElementsAre());
    EXPECT_EQ(LogWatch::Take("is empty") - LogWatch::Take("A path segment"), std::ssize(cases) - 1);

    // The fetch brings the Facebook id that the friend list call sends. It goes ahead although
    // adid is still empty, because a user id is stored.
    Prefs::Get().SetString(GameServer::PREFS_USER_ID, server.AddProfile(R"({"Level":0,"FbId":"f"})"));
    Start();
    for (const Case& each : cases) {
        // Queued answers are used in order, so the first call of a case succeeds and the second
        // gets the 400.
        server.AnswerNext("", {200, "reply"});
        server.AnswerNext("", {400});
        EXPECT_EQ(outcomeOf(each), "reply") << each.failure;
        EXPECT_EQ(outcomeOf(each), "error") << each.failure;
        const auto request = server.TakeRequests().back();
        // Joining target and body lets one text check both kinds of call: the end of the path or
        // query where there is no body, and the body where there is one.
        EXPECT_THAT(request.target + request.body, testing::EndsWith(each.sent));
        EXPECT_EQ(LogWatch::Take("Failed to " + each.failure + ": HTTP 400 BadRequest"), 1) << each.failure;
    }
}

TEST_F(CloudSync, LookUpsReadTheirReplyOrFail) {
    OwnProfile(0);
    Start();
    std::vector<int> levels;
    const auto fail = [&] { levels.push_back(-1); };
    const Kivra::GameServer::Listener<WenmarUserData> profile{
        Owner::None(), [&](const WenmarUserData& data) { levels.push_back(data.Level); }, fail};
    const Kivra::GameServer::Listener<Kivra::GameServer::LeaderboardResponse> board{
        Owner::None(), [&](const auto& data) { levels.push_back(data.globalLeaderboard.at(0).level); }, fail};

    Sync().GetUserProfile(server.AddProfile(R"({"Level":7})"), profile);
    FinishRequests();
    // An empty id reads the player's own profile, which is at level 0.
    Sync().GetUserProfile("", profile);
    FinishRequests();
    // The first reply serves both record types: the profiles read level 8 and the leaderboard
    // reads 9 from its first entry. The second can be read as neither, so the three look-ups each
    // add -1.
    for (const char* reply : {R"({"Level":8,"globalLeaderboard":[{"level":9}]})", "<html>"}) {
        for (const char* route : {"user-profile/v", "alias/Ann", "global-leaderboards"})
            server.AnswerNext(route, {200, reply});
        Sync().GetUserProfile("v", profile);
        Sync().FindProfileByAlias("Ann", profile);
        // The leaderboard is asked for once both profiles are in, so 8, 8 and 9 come in a fixed
        // order.
        FinishRequests();
        Sync().GetGlobalLeaderboards("P", board);
        FinishRequests();
    }
    EXPECT_THAT(levels, ElementsAre(7, 0, 8, 8, 9, -1, -1, -1));
    EXPECT_EQ(LogWatch::Take("Failed to deserialize "), 3);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
