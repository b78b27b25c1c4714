#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "tests/app/VirtualScreen.h"
#include "tests/robustness/Setting.h"
#include "tests/support/Dice.h"
#include "tests/support/LevelScenario.h"
#include "tests/support/LogWatch.h"

namespace testing {
namespace {

using engine::Json;
using platform::DateTime;

/// An install whose save fills many pages of the store, so that one written only in part would show.
class KilledInstall : public Scenario {
public:
    static constexpr int kTransactions = 2000;

    KilledInstall() {
        const Json transaction{{"value", 1}, {"isEarned", true}, {"description", "Level reward"}};
        const Json coins{{"earnedCoin", kTransactions}, {"transactionHistory", Json(kTransactions, transaction)}};
        SeedPlayer(Json{{"coinInfo", coins}, {"dayAndSession", {{"sessionCount", 5}}}}.dump());
    }

    /// The store keeps this file from the first write of a transaction until its commit.
    bool IsBeingWritten() const { return exists(Folder().Path() / "prefs.db-journal"); }

    DateTime SavedAt() const {
        const Json save = Json::parse(SavedText("SaveData"));
        return DateTime::Parse(save.at("saveTimeStamp").get<std::string>()).value();
    }

    int SavedSessions() const { return SavedPlayer().at("dayAndSession").at("sessionCount"); }

    /// Kills the game within a short random time. Says whether that cut a transaction short.
    bool KillSoon(Process& game, double longestSeconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(_dice.Spread(longestSeconds / 1000, longestSeconds)));
        game.Signal(SIGKILL);
        game.ExitCode();
        const bool wasWriting = IsBeingWritten();
        ExpectWholeSave();
        return wasWriting;
    }

    /// A transaction is too short for `Eventually`. Also returns when the game has ended.
    void WaitForWriting(Process& game) const {
        while (!IsBeingWritten() && !game.HasEnded()) std::this_thread::yield();
    }

private:
    void ExpectWholeSave() const {
        // The game is to meet the folder as the kill left it, so it is a copy that is opened here.
        const Scenario copy;
        std::filesystem::copy(Folder().Path(), copy.Folder().Path());
        EXPECT_EQ(copy.SavedPlayer().at("coinInfo").at("transactionHistory").size(), kTransactions);
        EXPECT_THAT(Folder().Read("quarrow.log"), Not(ContainsRegex("damaged|Unhandled exception|cannot be read")));
    }

    Dice _dice{1};
};

int Kills() {
    return Setting("QUARROW_KILLS", 4);
}

TEST(SuddenEnd, AKillAmidSavesLeavesTheLastOneCompleted) {
    constexpr int kSetUpLines = 1;
    std::string script = "step 12\n";
    for (int save = 0; save < 5000; ++save) script += "background 60\n";
    KilledInstall install;
    int cutShort = 0;

    for (int round = 0; round < Kills(); ++round) {
        // The game saves on its return from each minute in the background, so a save's time tells its number.
        const DateTime start = install.options.clock + std::chrono::days(10 * round);
        Process game({Process::Built("quarrow-drive"), "--data-dir", install.Folder().Path(), "--clock",
                      start.ToRoundTripText()},
                     {}, script);
        const auto savesAnswered = [&] { return std::ranges::count(game.Output(), '\n') - kSetUpLines; };
        ASSERT_TRUE(Eventually([&] { return savesAnswered() > 0 || game.HasEnded(); }));
        if (round % 2 == 0) install.WaitForWriting(game);
        cutShort += install.KillSoon(game, round % 2 == 0 ? 0.003 : 0.1) ? 1 : 0;

        ASSERT_EQ(game.ExitCode(), -SIGKILL) << game.Errors();
        const auto savesStored = std::chrono::floor<std::chrono::minutes>(install.SavedAt() - start).count();
        ASSERT_THAT(savesStored - savesAnswered(), AnyOf(0, 1)) << "round " << round;
        ASSERT_EQ(install.SavedSessions(), 6 + round) << "each run must have loaded the one before";
    }
    fmt::print("{} of {} kills fell inside a transaction\n", cutShort, Kills());
}

TEST(SuddenEnd, AKillOfTheWindowWhileItStartsOrQuitsLeavesAWholeSave) {
    KilledInstall install;
    const VirtualScreen screen({135, 240});
    int cutShort = 0;

    for (int round = 0; round < Kills(); ++round) {
        const int sessions = install.SavedSessions();
        std::filesystem::remove(install.Folder().Path() / "quarrow.log");
        Process game({Process::Built("quarrow"), "--data-dir", install.Folder().Path()}, screen.Environment());
        const bool isQuitting = round % 2 == 0;
        if (isQuitting) {
            const auto hasLoaded = [&] {
                return install.Folder().Read("quarrow.log").find("Init Adjust") != std::string::npos;
            };
            ASSERT_TRUE(Eventually([&] { return hasLoaded() || game.HasEnded(); }));
            game.Signal(SIGTERM);
            install.WaitForWriting(game);
        }
        cutShort += install.KillSoon(game, isQuitting ? 0.01 : 2) ? 1 : 0;

        ASSERT_THAT(game.ExitCode(), AnyOf(-SIGKILL, 0)) << game.Errors();
        ASSERT_THAT(install.SavedSessions() - sessions, AnyOf(0, 1)) << "round " << round;
    }
    fmt::print("{} of {} kills fell inside a transaction; {} runs saved\n", cutShort, Kills(),
               install.SavedSessions() - 5);
}

/// While it lives, no file of this process can be written beyond that size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : _earlierHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_earlierLimit);
        const rlimit limit{bytes, _earlierLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_earlierLimit);
        std::signal(SIGXFSZ, _earlierHandler);
    }

private:
    void (*_earlierHandler)(int);
    rlimit _earlierLimit{};
};

TEST(FullDisk, IsLoggedKeepsTheEarlierSaveAndIsGotOver) {
    // The first size stops a save at its first write, and the second only as the store grows, half-way through.
    for (const bool isRoomToBegin : {false, true}) {
        LevelScenario game;
        game.StartLevel();
        game->Background(1);
        const std::string earlierSave = game.SavedText("SaveData");
        game.Win();
        Scripts::PlayerData::Current().attemptedLevels.resize(20'000);

        internal::CaptureStderr();
        {
            const FullDisk full(isRoomToBegin ? game.Folder().Read("prefs.db").size() : 1024);
            game->Background(1);
        }
        const std::string terminal = internal::GetCapturedStderr();

        EXPECT_GE(LogWatch::Take("could not be saved"), 1);
        EXPECT_THAT(isRoomToBegin ? game.Folder().Read("quarrow.log") : terminal, HasSubstr("could not be saved"));
        EXPECT_EQ(game.SavedText("SaveData"), earlierSave);

        game.Tap("collectBtn");
        game.Restart();
        EXPECT_EQ(LevelScenario::Player().currentLevel, 1);
    }
}

}  // namespace
}  // namespace testing
