/*
 * Runs the client calls against a loopback server and checks what is sent, what the callbacks
 * hear, what is stored and what is logged. Calls return before their outcome is known;
 * FinishRequests lets the replies come in, after which the requests are taken from the server and
 * the callback texts from a shared list. Tokens are kept in the preferences as well as in use, so
 * a restart followed by a new connect plays the next run of the app. The last two tests cover the
 * record types alone, without a server.
 */
#include <gmock/gmock.h>

#include "platform/Prefs.h"
#include "sdk/gameserver/GameServerSetting.h"
#include "sdk/gameserver/records/SocialRecords.h"
#include "sdk/gameserver/transport/GameClientApi.h"
#include "sdk/gameserver/transport/SecurePrefs.h"
#include "tests/support/LogWatch.h"
#include "tests/support/LoopbackGameServer.h"
#include "tests/support/TestPlatform.h"

namespace Kivra::GameServer {
namespace {

using namespace GameClientApi;
using testing::ElementsAre;
using testing::FinishRequests;
using testing::LoopbackGameServer;
namespace LogWatch = testing::LogWatch;

// This is compared letter for letter with the body sent for a default SimpleUserData, so adding,
// renaming or reordering a field of the record must be matched here.
constexpr const char* kEmptyDocument =
    R"({"DeviceId":"","AdjustId":"","Level":1,"PlayerInfo":{"Name":"","Country":"","Avatar":0,"Frame":0,"Badge":0,)"
    R"("SocialData":null,"FacebookName":"","FacebookEmail":"","FacebookAvatarUrl":"","FacebookId":"",)"
    R"("SocialEvents":null},"AdditionalData":{},"GameDatas":{}})";

class ClientApi : public testing::Test {
protected:
    // Members are built before this body runs, so the server already has an address for Connect to
    // use.
    ClientApi() { Connect(); }

    void Connect() {
        // The extra slashes check that trailing ones are dropped: the paths expected below start
        // with a single slash.
        GameServerSetting::Instance()->serverUrl = server.Url() + "//";
        GameServerSetting::Instance()->packageName = "P";
        InitGameClientApi();
    }

    /// The two token headers of an authorised request made now.
    std::string TokensSent() {
        // The answer is queued so that the request gets it whatever tokens it carries. A header
        // that was not sent reads as an empty string below.
        server.AnswerNext("", {});
        GetSocialData("u", {});
        FinishRequests();
        auto headers = server.TakeRequests().back().headers;
        return headers["authorization"] + "|" + headers["x-refresh-token"];
    }

    LoopbackGameServer server;
    testing::TestPlatform platform;
    const std::shared_ptr<UserDataBase> document = std::make_shared<SimpleUserData>();
    std::vector<std::string> heard;
    // Both callbacks add to the same list, which shows which of them ran, how often and in what
    // order.
    const ReplyHandler listen{
        .onSuccess = [this](const std::string& text) { heard.push_back("success " + text); },
        .onError = [this](HttpStatus status, const std::string&) { heard.push_back("error " + StatusName(status)); },
    };
};

TEST_F(ClientApi, EveryEndpointHasItsMethodPathHeadersAndBody) {
    struct Case {
        std::function<void()> call;
        std::string line;
        Auth auth;
        std::string body = {};
    };
    using enum Auth;
    const UserDataBase& doc = *document;
    // clang-format off
    const std::vector<Case> cases{
        {[&] { FindOrCreateUserData(doc, {}); }, "POST /data/P/get-profile/", None, kEmptyDocument},
        {[&] { PushUserData("u", document, {}, false); }, "POST /data/P/update/u", Tokens, kEmptyDocument},
        {[] { GetUserProfileByUserId("u", {}); }, "GET /data/P/user-profile/u", Tokens},
        {[] { GetUserProfileByDeviceId("d", {}); }, "GET /data/P/user-profile/deviceId/d", None},
        {[] { DeleteUserProfileByUserId("u", {}); }, "DELETE /data/P/user-profile/by-user-id/u", Tokens},
        {[] { DeleteUserProfileByDeviceId("d", {}); }, "POST /data/P/user-profile/by-device-id/d", Tokens},
        {[&] { ReplaceUserProfileByDeviceId("u", doc, {}); }, "POST /data/P/replace/u", Tokens, kEmptyDocument},
        {[] { GetUserProfileByAlias("a/../b?", {}); }, "GET /data/P/user-profile/alias/a%2F..%2Fb%3F", None},
        {[] { WinLevel({"u"}, {}); }, "POST /data/P/win-level", Tokens, R"({"userId":"u","score":1})"},
        {[] { GetUserProfileByFacebookId("f", {}); }, "GET /facebook/P/user-profile/by-fbid/f", None},
        {[] { LinkFacebookWithUserId("f", "u", {}); }, "POST /facebook/P/user-profile/link/", Tokens,
         R"({"UserId":"u","FbId":"f"})"},
        {[&] { CreateProfileByFacebookId("f", doc, {}); }, "POST /facebook/P/create-by-fbid/f", None, kEmptyDocument},
        {[] { GetUserProfileByAppleId("a", {}); }, "GET /apple/P/user-profile/by-apple-id/a", None},
        {[] { LinkAppleWithUserId("a", "u", {}); }, "POST /apple/P/user-profile/link/", Tokens,
         R"({"UserId":"u","AppleId":"a"})"},
        {[&] { CreateProfileByAppleId("a", doc, {}); }, "POST /apple/P/create-by-apple-id/a", None, kEmptyDocument},
        {[] { UpdateFacebookFriendsList("f", {}, {}); }, "PUT /facebook/P/user-profile/friends-list", Tokens,
         R"({"fbId":"f","friendsList":[]})"},
        {[] { GetSocialFriends("u", {}); }, "GET /social/P/friends/u", Tokens},
        {[] { RemoveFriend("v", "u&x", {}); }, "DELETE /social/P/friend/v?userId=u%26x", Tokens},
        {[] { CancelFriendRequest("r", "u", {}); }, "DELETE /social/P/friend-request/r?userId=u", Tokens},
        {[] { AcceptFriendRequest("r", "u", {}); }, "POST /social/P/friend-request/accept", Tokens,
         R"({"requestId":"r","userId":"u"})"},
        {[] { SendFriendRequest("u", "v", {}); }, "POST /social/P/friend-request/send", Tokens,
         R"({"fromUserId":"u","toUserId":"v"})"},
        {[] { GetSocialData("u", {}); }, "GET /social/P/social-data/u", Tokens},
        {[] { GetSocialDataByUserIds({"u", "v", "w"}, {}); }, "POST /social/P/social-data/by-user-ids", Tokens,
         R"(["u","v","w"])"},
        {[] { GetSocialDataByAlias("a", {}); }, "GET /social/P/social-data/alias/a", None},
        {[] { GetUserFriendsData("u", {}); }, "GET /social/P/friends-data/u", Tokens},
        {[] { GetFacebookFriendsList("f", {}); }, "GET /facebook/P/friends-list/f", None},
        {[] { GetGlobalLeaderboards("Q", "", {}); }, "GET /leaderboard/Q/global-leaderboards", None},
        {[] { GetGlobalLeaderboards("Q", "N Z", {}); }, "GET /leaderboard/Q/global-leaderboards?country=N%20Z", None},
        {[&] { server.AnswerNext("login", {500}); GetOwnUserProfile("u", {}); },
         "POST /auth/P/login", None, R"({"userId":"u"})"},
    };
    // clang-format on
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.line);
        // The tokens are set anew for each case, so an earlier call cannot affect the headers.
        // Calls marked None must send neither token although both are held.
        Transport::UpdateTokens("A", "R");
        expected.call();
        FinishRequests();
        // One call can send several requests, and back() takes the last. In the final case the
        // login is answered with 500, so no request comes after it.
        auto [method, target, headers, body] = server.TakeRequests().back();
        EXPECT_EQ(fmt::format("{} {}", method, target), expected.line);
        EXPECT_EQ(body, expected.body);
        EXPECT_EQ(headers["api-version"], "3.0");
        // Everything but GET is expected to name the type, so a DELETE or a POST with an empty
        // body does so too.
        EXPECT_EQ(headers["content-type"], method == "GET" ? "" : "application/json");
        // Joined, "Bearer A" and "R" read as "Bearer AR", and two absent headers read as an empty
        // text.
        EXPECT_EQ(headers["authorization"] + headers["x-refresh-token"], expected.auth == Tokens ? "Bearer AR" : "");
    }
    LogWatch::Allow("[API]");
}

TEST_F(ClientApi, ASegmentThatWouldChangeTheRouteSendsNothingAndFailsLater) {
    // In a path, ".." is resolved away: by-user-id/.. would name user-profile itself. Escaping
    // does not help with dots, so such an id has to be turned down before anything is sent.
    for (const char* userId : {"", ".", ".."}) DeleteUserProfileByUserId(userId, listen);
    // Nothing is heard yet, which shows that a callback does not run inside the call it was passed
    // to.
    EXPECT_THAT(heard, ElementsAre());
    FinishRequests();

    // Status 0 goes with a call that got no HTTP reply.
    EXPECT_THAT(heard, ElementsAre("error 0", "error 0", "error 0"));
    EXPECT_THAT(server.TakeCalls(), ElementsAre());
    EXPECT_EQ(LogWatch::Take("[API] ERROR "), 3);
}

TEST_F(ClientApi, TheOutcomeGoesToOneCallbackWhileItsOwnerLives) {
    ReplyHandler result = listen;
    // onResult takes the place of the other two callbacks: the 500 below reaches it alone,
    // although onError is set as well.
    result.onResult = [this](HttpStatus, const std::string& text) { heard.push_back("result " + text); };
    ReplyHandler orphan = listen;
    // A default Lifetime counts as ended, so the 200 for this handler reaches no callback.
    orphan.owner = Lifetime();
    // The 302 is heard as an error called Found, so a redirect is reported and not followed.
    for (const auto& [status, handler] :
         {std::pair{200, listen}, {500, listen}, {302, listen}, {500, result}, {200, orphan}}) {
        server.AnswerNext("", {status, "text"});
        GetSocialData("u", handler);
        FinishRequests();
    }
    EXPECT_THAT(heard, ElementsAre("success text", "error InternalServerError", "error Found", "result text"));
    // Three of the replies are failures but two are logged, as the 500 given to onResult is left
    // to that callback.
    EXPECT_EQ(LogWatch::Take("[API] ERROR " + server.Url() + "/social/P/social-data/u => "), 2);
}

TEST_F(ClientApi, AnyReplyRotatesTheTokensWhichOutlastTheRunEncrypted) {
    Transport::UpdateTokens("first-access", "first-refresh");
    std::string storedWhenRaised;
    // The listener reads the stored token while the event is being raised, so the test fails if
    // the event comes before the new token is saved.
    OnLoginRequired().Add(Owner::None(),
                          [&] { storedWhenRaised = SecurePrefs::GetString(Transport::PREFS_ACCESS_TOKEN, ""); });
    // Even a 401 can carry a new access token. This one brings no refresh token, so first-refresh
    // stays in use.
    server.AnswerNext("", {.status = 401, .headers = {{"x-new-access-token", "second-access"}}});
    GetSocialData("u", {});
    FinishRequests();
    EXPECT_EQ(storedWhenRaised, "second-access");
    EXPECT_EQ(LogWatch::Take("[API] Access token expired!") + LogWatch::Take("[API] ERROR "), 2);

    // The preferences outlast the restart, and Connect reads the tokens back from them.
    platform.Restart();
    Connect();
    EXPECT_EQ(TokensSent(), "Bearer second-access|first-refresh");
    for (const char* token : {"first-access", "first-refresh", "second-access"})
        EXPECT_EQ(LogWatch::Take(token), 0) << token;
    // As `openssl enc -aes-192-cbc -a` gives it for the shipped key and vector.
    EXPECT_EQ(platform::Prefs::Get().GetString("Kivra_GameServer_AccessToken"), "kXBbDz2j2fDD1c52n5jXxQ==");
}

TEST_F(ClientApi, TokensThatCannotBeDecryptedStartEmpty) {
    Transport::UpdateTokens("access", "refresh");
    // The two tokens fail in different ways: this one is not Base64, while the refresh token was
    // encrypted with the former key.
    platform::Prefs::Get().SetString(Transport::PREFS_ACCESS_TOKEN, "not Base64!");
    // 24 characters make the 192 bits that AES-192 needs, so it is the key's value that fails and
    // not its length.
    GameServerSetting::Instance()->tokenStoreKey = "another key of 24 chars.";
    Connect();

    // With an empty access token the header is still sent, holding the bare word Bearer.
    EXPECT_EQ(TokensSent(), "Bearer|");
    EXPECT_EQ(LogWatch::Take("Error decrypting player pref Kivra_GameServer_"), 2);
}

TEST_F(ClientApi, ARejectedPushLogsInAndIsSentOnceMore) {
    Transport::UpdateTokens("stale", "kept");
    // The server does not take this new token either, so the second update fails and ends as an
    // error. No second login follows, which keeps a bad token from causing an endless loop. The
    // reply has no refresh token, so "kept" stays.
    server.AnswerNext("login", {200, R"({"accessToken":"still wrong"})"});
    PushUserData("u", document, listen, true);
    FinishRequests();

    EXPECT_THAT(server.TakeCalls(), ElementsAre("update", "login", "update"));
    EXPECT_THAT(heard, ElementsAre("error Unauthorized"));
    EXPECT_EQ(TokensSent(), "Bearer still wrong|kept");
    EXPECT_EQ(LogWatch::Take("still wrong"), 0);
    LogWatch::Allow("[API]");
}

TEST_F(ClientApi, ABadLoginReplyChangesNothingAndIsNotQuoted) {
    Transport::UpdateTokens("old", "old");
    // The replies are, in turn, empty, an array, cut short, and a token with a line break in it,
    // which in a header would begin a new line "X: y".
    for (const char* reply :
         {"", R"(["secret"])", R"({"accessToken":"secret)", R"({"accessToken":"secret\r\nX: y"})"}) {
        server.AnswerNext("login", {200, reply});
        PushUserData("u", document, {}, true);
        FinishRequests();
        // The list ends at the login: without a usable token the update is not sent again.
        EXPECT_THAT(server.TakeCalls(), ElementsAre("update", "login")) << reply;
    }
    EXPECT_EQ(TokensSent(), "Bearer old|old");
    EXPECT_EQ(LogWatch::Take("[API] Login failed!"), 4);
    EXPECT_EQ(LogWatch::Take("secret"), 0);
    LogWatch::Allow("[API]");
}

TEST_F(ClientApi, AnUntrustedCertificateIsRefused) {
    // This server's certificate is one the client does not accept. The connection ends before a
    // request is sent, so no call is recorded and the status is 0.
    LoopbackGameServer impostor(true);
    GameServerSetting::Instance()->serverUrl = impostor.Url();
    GetSocialData("u", listen);
    FinishRequests();

    EXPECT_THAT(heard, ElementsAre("error 0"));
    EXPECT_THAT(impostor.TakeCalls(), ElementsAre());
    EXPECT_EQ(LogWatch::Take("certificate"), 1);
}

TEST(ServerRecords, ReadKeysInAnyCaseButLeaveTheGamesDataAsItIs) {
    // When a key comes in two spellings, the exact one gives the value. What lies under GameDatas
    // belongs to the game, so its key "B" keeps its case.
    const auto profile = json::FromText<SimpleUserData>(
        R"({"level":7,"adjustid":"loose","AdjustId":"exact","playerinfo":{"name":"Ann"},"gamedatas":{"a":{"B":[1]}}})");
    EXPECT_EQ(std::tuple(profile.Level, profile.AdjustId, profile.PlayerInfo.Name), std::tuple(7, "exact", "Ann"));
    EXPECT_EQ(profile.GameDatas.at("a").Text(), R"({"B":[1]})");

    // The id sits two levels down, under _id and then $oid, and the relationship comes as a
    // number.
    const auto friends =
        json::FromText<SocialFriendsList>(R"({"gameFriends":[{"UserIdentity":{"_id":{"$oid":"v"}},"type":5}]})");
    EXPECT_EQ(friends.gameFriends.at(0).userIdentity.Id.Oid, "v");
    EXPECT_EQ(friends.gameFriends.at(0).type, SocialRelationship::FacebookFriend);
}

TEST(ServerRecords, CustomDataNeedsAKey) {
    SimpleUserData profile;
    EXPECT_THROW(profile.AddCustomData("", "x"), std::invalid_argument);
    profile.AddCustomData("k", "old");
    profile.AddCustomData("k", "new");
    // Writing to the map directly goes round the check in AddCustomData. The entry then exists,
    // yet GetCustomData gives the fallback and RemoveCustomData returns false for an empty key.
    profile.GetAdditionalData()[""] = "from the server";

    EXPECT_EQ(profile.GetCustomData("k", "none"), "new");
    EXPECT_EQ(profile.GetCustomData("", "none"), "none");
    EXPECT_FALSE(profile.RemoveCustomData(""));
    EXPECT_TRUE(profile.RemoveCustomData("k"));
}

}  // namespace
}  // namespace Kivra::GameServer
