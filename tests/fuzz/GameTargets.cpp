/*
 * Starts the whole game on one outside text and plays on it. `Save` stores the text as the saved
 * game before the launch, `RemoteValues` puts it among the remote configuration values, and
 * `ServerReplies` turns it into answers that `ScriptedServer` hands out. They end in
 * `PlayALittle`, whose dice are seeded with the input's length.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "platform/Web.h"
#include "platform/desktop/SqlitePrefs.h"
#include "sdk/gameserver/ProfileSync.h"
#include "tests/driver/BoardView.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/RandomFinger.h"

namespace testing::fuzz {
namespace {

using namespace engine;
using namespace Corvane::Quarrow::Scripts;

constexpr int kTaps = 24;
constexpr double kSecondsBetweenTaps = 0.6;

struct ScriptedReply {
    int status = 200;
    std::vector<platform::WebHeader> headers;
    std::string body;
};

/// None for a text that is no script.
std::vector<ScriptedReply> ReadScript(std::string_view text) try {
    std::vector<ScriptedReply> replies;
    for (const Json& entry : json::Parse(text)) {
        // A missing body throws, and the handler below then drops the whole script, not just this
        // entry.
        const Json& body = entry.at("body");
        ScriptedReply& reply = replies.emplace_back();
        json::Read(entry.at("status"), reply.status);
        // A string is sent as it stands, so a script can also answer with text that is not JSON.
        reply.body = body.is_string() ? body.get<std::string>() : json::Dump(body);
        for (const auto& [name, value] : entry.value("headers", std::map<std::string, std::string>()))
            reply.headers.push_back({name, value});
    }
    return replies;
} catch (const std::exception&) {
    return {};
}

// Answers by turn, whatever was asked. The script must not be empty, since `Poll` divides by its
// size; `ServerReplies` sees to that.
class ScriptedServer final : public platform::Web {
public:
    explicit ScriptedServer(std::vector<ScriptedReply> replies) : _replies(std::move(replies)) {}

    // Keeps one handle for `Poll` to complete and gives the caller another.
    Future<platform::WebReply> Send(const platform::WebRequest& /*request*/) override { return _open.emplace_back(); }
    bool HasRequestsInFlight() const override { return !_open.empty(); }
    void WaitForRequests(std::chrono::milliseconds /*limit*/) override { Poll(); }

    void Poll() override {
        // Empties the list before walking it: completing a request may send a new one, which then
        // waits for the next poll instead of growing the vector under the loop.
        for (const Future<platform::WebReply>& request : std::exchange(_open, {})) {
            // The count runs on across polls. With two replies, the third request gets the first
            // again.
            const auto& [status, headers, body] = _replies[_answered++ % _replies.size()];
            // Status 0 or 404 carries an error text; 200 or 302 does not.
            request.Complete({status, headers, body, status <= 0 || status >= 400 ? "Refused" : ""});
        }
    }

private:
    std::vector<ScriptedReply> _replies;
    std::vector<Future<platform::WebReply>> _open;
    std::size_t _answered = 0;
};

/// Taps about, and ends the levels that it meets, for the sake of the screens that follow them.
void PlayALittle(Scenario& game, std::string_view input) {
    game.WaitUntil("the game scene", [] { return Scenes::ActiveName() == kGameScene; }, 120);
    Dice dice(input.size());
    RandomFinger finger(game, dice);
    const Ref<GameManager> manager = Scenes::FindComponent<GameManager>();
    for (int tap = 0; tap < kTaps; ++tap) {
        game->Step(kSecondsBetweenTaps);
        if (BoardView::Board().IsBoardReady() && manager->puzzlePlayer->IsPuzzleActive() && dice.OneIn(2)) {
            // The timer is started and given a moment before the level is forced to its end.
            manager->StartLevelTimer();
            game->Step(1.1);
            dice.OneIn(2) ? manager->ForceWin() : manager->ForceLose();
        } else if (const auto play = game.FindControl("playButton"); play && dice.OneIn(2)) {
            game.TapAt(*play);
        } else {
            finger.TapLeastTriedControl();
        }
        // Happens once, at tap 12 of 24, so play goes on after the return.
        if (tap == kTaps / 2) game->Background(dice.Spread(1, 1e6));
    }
    game->Quit();
}

}  // namespace

void Save(std::string_view storedText) {
    Scenario game;
    // The temporary is gone at the end of this statement, before the game is launched.
    platform::desktop::SqlitePrefs(game.Folder().Path() / "prefs.db").SetString("SaveData", storedText);
    game.Launch();
    game->Step(0.1);
    // A refused save leads to an ordinary first start, which is not worth the time.
    if (game.SavedText("SaveData.damaged").empty()) PlayALittle(game, storedText);
}

void RemoteValues(std::string_view values) {
    if (!Json::accept(values)) return;  // it would spoil the services file, and never reach the game
    Scenario game;
    game.SetServices(fmt::format(R"({{"remoteConfig": {{"values": {}}}}})", values));
    game.SeedPlayer(R"({"currentLevel": 25, "boosterUnlocked": [true, true, true]})");
    game.Launch();
    PlayALittle(game, values);
}

void ServerReplies(std::string_view replies) {
    std::vector<ScriptedReply> script = ReadScript(replies);
    // Covers an empty array as well as a text that did not parse.
    if (script.empty()) return;
    Scenario game;
    game.options.game.server = "http://127.0.0.1:1";
    game.Launch();
    platform::Web::Install<ScriptedServer>(std::move(script));
    game->Step(3);
    // Asked for outright, so that this request does not depend on where the taps lead.
    Kivra::GameServer::ProfileSync::GetGlobalLeaderboards("quarrow", {});
    PlayALittle(game, replies);
}

}  // namespace testing::fuzz
