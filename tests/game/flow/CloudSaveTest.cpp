/*
 * Plays whole sessions against a loopback game server and compares the profile it holds with the
 * files and preferences that the install keeps. Each test builds the server first, because the
 * install takes its URL, and queues a special reply for a named route before the step that sends
 * the request. Where a check depends on a finished push, frames run until no request is in flight.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "game/flow/SceneNames.h"
#include "platform/Web.h"
#include "sdk/gameserver/GameServerSetting.h"
#include "tests/support/LevelScenario.h"
#include "tests/support/LogWatch.h"
#include "tests/support/LoopbackGameServer.h"

namespace testing {
namespace {

using Answer = LoopbackGameServer::Answer;

/// An install of the game that is started with `--server`.
class CloudInstall : public LevelScenario {
public:
    explicit CloudInstall(const LoopbackGameServer& server, double attributionDelay = 0.5) {
        options.game.server = server.Url();
        SetServices(fmt::format(R"({{"attribution":{{"adid":"phone","delay":{}}}}})", attributionDelay));
        for (const char* routine : {"HandleGetNewUserData", "[API] ", "Failed to push user profile: Unauthorized"}) {
            LogWatch::Allow(routine);
        }
    }

    // Steps one frame before the first look, so a request that this frame sends is waited for too.
    // The loop has no limit of its own.
    void WaitForServer() {
        do {
            (*this)->Step(Driver::kFrameSeconds);
        } while (platform::Web::Get().HasRequestsInFlight());
    }

    // The level is read before the win because collecting raises it. The last wait lets the
    // requests that follow finish.
    void WinALevel() {
        const int level = Player().currentLevel;
        WaitForLevel();
        Win();
        Tap("collectBtn");
        WaitUntil("the next level", [&] { return Player().currentLevel > level; });
        WaitForServer();
    }

    void ExpectNoFileHolds(std::string_view secret) const {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Folder().Path())) {
            EXPECT_EQ(engine::files::Read(file).value_or("").find(secret), std::string::npos) << file;
        }
    }
};

TEST(CloudSave, AReinstallGetsTheProgressBackAndNoFileHoldsAToken) {
    LoopbackGameServer server;
    {
        CloudInstall first(server);
        first.Start();
        first.WinALevel();
        server.AnswerNext("update",
                          {.headers = {{"X-New-Access-Token", "secret-access"}, {"X-New-Refresh-Token", "secret-2"}}});
        first->Background(1);
        first.WaitForServer();
        // Emptying the list here makes the request at index 0 below the first one sent from the
        // quit on. It must carry the refresh token from the reply above.
        server.TakeRequests();
        first->Quit();

        EXPECT_EQ(server.TakeRequests().at(0).headers["x-refresh-token"], "secret-2");
        first.ExpectNoFileHolds("secret-");
    }
    // The first install is gone by now, so its progress has to come from the server. Both installs
    // report the adid "phone".
    CloudInstall second(server);
    second.Start();

    EXPECT_EQ(LevelScenario::Player().currentLevel, 1);
    EXPECT_EQ(LevelScenario::Player().Coin(), 450);
    EXPECT_THAT(LevelScenario::Player().playedLevels, ElementsAre(0));
    EXPECT_EQ(LogWatch::Take("secret-"), 0);
}

TEST(CloudSave, ThePushAtQuitLeavesEvenAfterTheTokensExpiredOvernight) {
    LoopbackGameServer server;
    CloudInstall game(server);
    game.Start();
    game->Quit();
    server.ExpireTokens();

    // Level 3 is something that the server lacks, so the profile can match the save only if a push
    // got through after the tokens expired.
    game.SeedPlayer(R"({"currentLevel":3})");
    game.Start();
    game->Quit();

    EXPECT_EQ(server.Profile("user1")["GameDatas"]["gamedata"], game.SavedPlayer());
}

struct Mishap {
    const char* name;
    // Empty means that the server replies as usual and the delay alone causes the trouble.
    std::optional<Answer> answer;
    double attributionDelay = 0.5;

    friend void PrintTo(const Mishap& mishap, std::ostream* out) { *out << mishap.name; }
};

class CloudMishap : public TestWithParam<Mishap> {};

TEST_P(CloudMishap, LeavesBothCopiesWholeAndTheGamePlayable) {
    LogWatch::Allow("[API]Error ");
    LogWatch::Allow("Failed to parse user ");
    LogWatch::Allow("Cannot push user profile: User ID is empty");
    LoopbackGameServer server;
    const std::string userId =
        server.AddProfile(R"({"AdjustId":"phone","Level":9,"GameDatas":{"gamedata":{"currentLevel":9}}})");
    const engine::Json cloudCopy = server.Profile(userId);
    const std::optional<Answer>& answer = GetParam().answer;
    if (answer) server.AnswerNext("get-profile", *answer);

    CloudInstall game(server, GetParam().attributionDelay);
    game.Launch();
    // A reference into the shared settings, so the one second set for a silent server lasts until
    // the usual value is put back.
    int& timeout = Kivra::GameServer::GameServerSetting::Instance()->requestTimeoutSeconds;
    const int usualTimeout = timeout;
    if (answer && answer->fault == Answer::Fault::Silence) timeout = 1;
    game.WaitUntil("the game scene",
                   [] { return engine::Scenes::ActiveName() == Corvane::Quarrow::Scripts::kGameScene; });
    timeout = usualTimeout;
    game.WinALevel();
    game->Quit();
    // The win counts from a local level 0, so the save holds 1 while the profile keeps its 9. The
    // next start has no queued reply, and the cloud's 9 replaces the local 1.
    EXPECT_EQ(game.SavedPlayer()["currentLevel"], 1);
    EXPECT_EQ(server.Profile(userId), cloudCopy);

    game.Start();
    EXPECT_EQ(LevelScenario::Player().currentLevel, 9);
}

INSTANTIATE_TEST_SUITE_P(, CloudMishap,
                         Values(Mishap{"TimeOut", Answer{.fault = Answer::Fault::Silence}},
                                Mishap{"DroppedConnection", Answer{.fault = Answer::Fault::DroppedConnection}},
                                Mishap{"ServerError", Answer{500}}, Mishap{"Garbage", Answer{200, "<html>"}},
                                Mishap{"ReplyAfterTheFallback", std::nullopt, 16}));

TEST(CloudSave, DeletingFromTheSettingsEmptiesBothSidesOrNeither) {
    LoopbackGameServer server;
    CloudInstall game(server);
    game.SeedPlayer(
        R"({"currentLevel":15,"lunetData":{"userStartLunet":true,"startDate":"2027-01-01","endDate":"2027-02-01"}})");
    game.Start();
    // This gets level 15 onto the server, which the check after the failed deletion relies on.
    game->Background(1);
    game.WaitForServer();
    game.Tap("OpenSetting");

    // The 500 is queued for one deletion, so the second tap below meets a normal reply.
    server.AnswerNext("by-user-id", {500});
    game.Tap("DeleteCloudData");
    game.WaitForText("Failed to delete cloud data");
    EXPECT_EQ(LogWatch::Take("Failed to delete user profile: "), 1);
    EXPECT_EQ(game.SavedPlayer()["currentLevel"], 15);
    EXPECT_EQ(server.Profile("user1")["Level"], 15);

    game.Tap("DeleteCloudData");
    game.WaitUntil("the game to quit", [&] { return !game->IsRunning(); });
    EXPECT_TRUE(server.Profile("user1").is_null());
    for (const char* key : {"SaveData", "Kivra_GameServer_UserId", "Kivra_GameServer_AccessToken"}) {
        EXPECT_EQ(game.SavedText(key), "") << key;
    }
}

}  // namespace
}  // namespace testing
