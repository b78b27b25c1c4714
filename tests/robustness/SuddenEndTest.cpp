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
    static constexpr int kEarlierSessions = 5;

    // The save as the last kill left it.
    DateTime savedAt;
    int savedSessions = kEarlierSessions;

    int transactionsCutShort = 0;

    KilledInstall() {
        const Json transaction{{"value", 1}, {"isEarned", true}, {"description", "Level reward"}};
        const Json coins{{"earnedCoin", kTransactions}, {"transactionHistory", Json(kTransactions, transaction)}};
        SeedPlayer(Json{{"coinInfo", coins}, {"dayAndSession", {{"sessionCount", kEarlierSessions}}}}.dump());
    }

    bool HasLogged(std::string_view text) const {
        return engine::strings::Contains(Folder().Read("quarrow.log"), text);
    }

    /// The store has a journal from the first write of a transaction until its commit. One may be left from a kill.
    bool IsBeingWritten() const {
        std::error_code noJournal;
        const auto time = last_write_time(Folder().Path() / "prefs.db-journal", noJournal);
        return !noJournal && time > _lastKill;
    }

    /// Kills the game after a random time, and reads what it has left.
    void KillWithin(double seconds, Process& game) {
        std::this_thread::sleep_for(std::chrono::duration<double>(_dice.Spread(seconds / 1000, seconds)));
        game.Signal(SIGKILL);
        game.ExitCode();
        if (IsBeingWritten()) ++transactionsCutShort;
        _lastKill = std::chrono::file_clock::now();
        ReadSave();
        for (const char* fault : {"damaged", "Unhandled exception"}) EXPECT_FALSE(HasLogged(fault)) << fault;
        remove(Folder().Path() / "quarrow.log");
    }

private:
    void ReadSave() {
        // The next run is to meet the folder as the kill left it, so it is a copy that is opened here.
        const Scenario copy;
        std::filesystem::copy(Folder().Path(), copy.Folder().Path());
        const Json player = copy.SavedPlayer();
        EXPECT_EQ(player.at("coinInfo").at("transactionHistory").size(), kTransactions);
        savedSessions = player.at("dayAndSession").at("sessionCount");
        savedAt =
            DateTime::Parse(Json::parse(copy.SavedText("SaveData")).at("saveTimeStamp").get<std::string>()).value();
    }

    Dice _dice{1};
    std::filesystem::file_time_type _lastKill = std::filesystem::file_time_type::min();
};

/// For moments too short for `Eventually`. Also returns when the game has ended.
void SpinUntil(Process& game, const std::function<bool()>& condition) {
    while (!condition() && !game.HasEnded()) std::this_thread::yield();
}

int Kills() {
    return Setting("QUARROW_KILLS", 4);
}

TEST(SuddenEnd, AKillAmidSavesLeavesTheLastOneCompleted) {
    constexpr int kSetUpLines = 1;
    std::string script = "step 12\n";
    for (int save = 0; save < 5000; ++save) script += "background 60\n";
    KilledInstall install;

    for (int round = 0; round < Kills(); ++round) {
        // The game saves on its return from each minute in the background, so a save's time tells its number.
        const DateTime start = install.options.clock + std::chrono::days(10 * round);
        Process game({Process::Built("quarrow-drive"), "--data-dir", install.Folder().Path(), "--clock",
                      start.ToRoundTripText()},
                     {}, script);
        const auto savesAnswered = [&] { return std::ranges::count(game.Output(), '\n') - kSetUpLines; };
        ASSERT_TRUE(Eventually([&] { return savesAnswered() > 0 || game.HasEnded(); }));
        const bool isAimed = round % 2 == 0;
        if (isAimed) SpinUntil(game, [&] { return install.IsBeingWritten(); });
        install.KillWithin(isAimed ? 0.003 : 0.1, game);

        ASSERT_EQ(game.ExitCode(), -SIGKILL) << game.Errors();
        const auto savesStored = std::chrono::floor<std::chrono::minutes>(install.savedAt - start).count();
        ASSERT_THAT(savesStored - savesAnswered(), AnyOf(0, 1)) << "round " << round;
        ASSERT_EQ(install.savedSessions, KilledInstall::kEarlierSessions + round + 1)
            << "each run must have loaded the one before";
    }
    fmt::print("{} of {} kills fell inside a transaction\n", install.transactionsCutShort, Kills());
}

TEST(SuddenEnd, AKillOfTheWindowWhileItStartsOrQuitsLeavesAWholeSave) {
    KilledInstall install;
    const VirtualScreen screen({135, 240});

    for (int round = 0; round < Kills(); ++round) {
        const int sessions = install.savedSessions;
        Process game({Process::Built("quarrow"), "--data-dir", install.Folder().Path()}, screen.Environment());
        const bool isQuitting = round % 4 != 0;
        if (isQuitting) {
            ASSERT_TRUE(Eventually([&] { return install.HasLogged("Fetch completed") || game.HasEnded(); }));
            game.Signal(SIGTERM);
            SpinUntil(game, [&] { return install.HasLogged("DataManager.Save() called"); });
        }
        install.KillWithin(isQuitting ? 0.1 : 2, game);

        ASSERT_THAT(game.ExitCode(), AnyOf(-SIGKILL, 0)) << game.Errors();
        ASSERT_THAT(install.savedSessions - sessions, AllOf(Ge(game.ExitCode() == 0 ? 1 : 0), Le(1)))
            << "round " << round;
    }
    fmt::print("{} of {} kills fell inside a transaction; {} runs had saved\n", install.transactionsCutShort, Kills(),
               install.savedSessions - KilledInstall::kEarlierSessions);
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
