#include <numeric>

#include <gmock/gmock.h>

#include "contentgen/levels/output/LevelFiles.h"
#include "game/data/Database.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "tests/driver/BoardView.h"
#include "tests/driver/Finger.h"
#include "tests/support/ProjectFolder.h"
#include "tests/support/Scenario.h"
#include "tests/support/Solutions.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using contentgen::levels::kLevelCount;
using contentgen::levels::LevelFiles;
using contentgen::levels::LevelName;
using contentgen::levels::RecordedDrag;
using testing::BoardView::Board;

/// A player who knows every recorded solution, buys nothing and closes whatever gets in the way.
class Campaign {
public:
    /// As if that many levels had been won.
    explicit Campaign(int levelsWon) {
        std::vector<int> played(levelsWon);
        std::iota(played.begin(), played.end(), 0);
        if (levelsWon > 0)
            _game.SeedPlayer(
                fmt::format(R"({{"currentLevel":{},"playedLevels":{}}})", levelsWon, json::ToText(played)));
        _game.Start();
    }

    /// Goes to the next level, wins it and collects the reward. Gives the level's file index, and throws when any of
    /// that fails, as it does for a level that runs out of time or has no solution.
    int WinNextLevel() {
        const int file = Database::Instance().PeekNextLevelIndex();
        try {
            Win(file);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", LevelName(file), error.what()));
        }
        return file;
    }

private:
    void Win(int file) {
        const int level = PlayerData::Current().currentLevel;
        const LevelFiles files(testing::ProjectFolder());
        GetPast({"playButton"}, "the level", [] { return Board().IsBoardReady() && Board().HasColoredSeat(); });
        // A new booster must be tried before the board can be touched.
        GetPast({"ActivateBooster0", "ActivateBooster1", "ActivateBooster2"}, "a clear view of the board",
                [&] { return IsBoardInReach(); });

        const platform::DateTime start = _game->Now();
        for (const RecordedDrag& drag : files.ReadSolution(file)) testing::PlayRecorded(testing::Finger(*_game), drag);
        EXPECT_LT(_game->Now() - start, std::chrono::seconds(files.ReadLevel(file).durationInSeconds));
        GetPast({"collectBtn"}, "the reward", [&] { return PlayerData::Current().currentLevel > level; });
    }

    bool IsBoardInReach() const { return _game.CanTap("settingButton") && Board().puzzlePlayer->IsPuzzleActive(); }

    /// Taps the controls of `waysOn` and closes introductions, offers and ads until the goal is reached.
    void GetPast(std::vector<std::string_view> waysOn, std::string_view goal, const std::function<bool()>& isReached) {
        constexpr double kSecondsBetweenLooks = 0.25;
        waysOn.insert(waysOn.begin(), {"closeAd", "Close"});
        _game.WaitUntil(
            goal,
            [&] {
                if (isReached()) return true;
                const auto control = std::ranges::find_if(waysOn, [&](auto name) { return _game.CanTap(name); });
                if (control != waysOn.end()) _game.TapAt(*_game.FindControl(*control));
                _game->Step(kSecondsBetweenLooks);
                return false;
            },
            5);
    }

    testing::Scenario _game;
};

constexpr int kLevelsPerShard = 5;

class RecordedSolutions : public testing::TestWithParam<int> {};

TEST_P(RecordedSolutions, WinTheirLevelsInTime) {
    ASSERT_EQ(Database::Instance().Levels().size(), kLevelCount);
    Campaign campaign(GetParam());
    for (int index = GetParam(); index < GetParam() + kLevelsPerShard; ++index)
        ASSERT_EQ(campaign.WinNextLevel(), index);
}

INSTANTIATE_TEST_SUITE_P(From, RecordedSolutions, testing::Range(0, kLevelCount, kLevelsPerShard),
                         [](const auto& shard) { return LevelName(shard.param); });

// The sanitizers would need ten minutes for the whole run, and the shards above already take them through every level.
#ifdef __SANITIZE_ADDRESS__
constexpr int kLevelsSkipped = kLevelCount - 2;
#else
constexpr int kLevelsSkipped = 0;
#endif

TEST(Campaign, OneRunPlaysFromTheFirstLevelOnIntoThePools) {
    constexpr int kLastLevel = 235;
    Campaign campaign(kLevelsSkipped);
    std::vector<int> files(kLevelsSkipped, -1);
    while (std::ssize(files) < kLastLevel) files.push_back(campaign.WinNextLevel());

    std::map<Hardness, int> pooledByHardness;
    for (int level = kLevelCount; level < kLastLevel; ++level) {
        EXPECT_GE(files[level], contentgen::levels::kFirstRankedIndex);
        EXPECT_THAT(std::span(files).subspan(level - Database::RecentCooldown, Database::RecentCooldown),
                    testing::Not(testing::Contains(files[level])));
        ++pooledByHardness[Database::Instance().GetLevelDataByIndex(files[level])->hardness];
    }
    EXPECT_EQ(pooledByHardness,
              (std::map<Hardness, int>{{Hardness::Normal, 21}, {Hardness::Hard, 7}, {Hardness::Superhard, 7}}));
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
