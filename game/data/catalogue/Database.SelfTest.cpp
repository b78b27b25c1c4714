/*
 * Plays the catalogue from the first level on and checks each pick: files in order, then the
 * hardness pattern and the cooldown, then a return to newly appended files. The three phases share
 * one player record and must run in this order, since each starts from the state the one before
 * left. At each level the pick is asked for repeatedly, the previews are compared, and then the
 * win is registered. A failed check does not stop the run; the first one in a phase is kept as its
 * message.
 */
#include "game/data/Database.h"

#include "engine/core/Log.h"
#include "game/data/catalogue/HardnessPattern.h"
#include "game/data/catalogue/SubtractiveRandom.h"

namespace Corvane::Quarrow::Scripts {

namespace {

constexpr int kAsksPerLevel = 5;
constexpr int kPreviewSteps = 4;
constexpr int kPoolLevels = 60;
constexpr int kAppendedLevels = 40;
constexpr int kAppendSeed = 12345;

}  // namespace

/// Wins levels as a player would, and holds every pick and preview against what the rules promise.
class Database::SelectionTest {
public:
    explicit SelectionTest(Database& database) : _database(database), _player(database.playerData) {}

    bool Run() {
        Log::Info("[SelectionTest] BEGIN");
        // Must come first: `RefreshStateAfterCheat` works out the played files from this number,
        // and 0 means none.
        _player.currentLevel = 0;
        _database.RefreshStateAfterCheat();

        bool passed = RunPhase(1, "Every file offered once, in order", [this] { PlayQueueFrom(0); });
        // `&=` does not short-circuit, so later phases run even after a failure.
        passed &= RunPhase(2, "Pattern OK (3N,1H,1S)", [this] { PlayPools(kPoolLevels); });
        passed &= RunPhase(3, "New files played before the pools resume", [this] { PlayAppendedFiles(); });

        if (passed) {
            Log::Info("[SelectionTest] ALL TESTS PASSED");
        } else {
            Log::Error("[SelectionTest] SOME TESTS FAILED — see logs above.");
        }
        Log::Info("[SelectionTest] END");
        return passed;
    }

private:
    bool RunPhase(int number, std::string_view promise, const std::function<void()>& play) {
        Log::Info("[SelectionTest][Phase{}] START", number);
        _firstFailure.clear();
        play();
        if (_firstFailure.empty()) {
            Log::Info("[SelectionTest][Phase{}] PASSED: {}", number, promise);
        } else {
            Log::Error("[SelectionTest][Phase{}] FAILED: {}", number, _firstFailure);
        }
        Log::Info("[SelectionTest][Phase{}] END", number);
        return _firstFailure.empty();
    }

    void PlayQueueFrom(int first) {
        const int count = _database.LevelCount();
        for (int index = first; index < count; ++index) {
            Expect(StablePick() == index, "an unplayed file is offered out of order");
            // With 40 files and index 38, two are still queued: steps 0 and 1 are held against
            // files, steps 2 and 3 against the pattern.
            CheckPreviews(index, count - index);
            Win(index);
        }
    }

    void PlayPools(int levels) {
        for (int i = 0; i < levels; ++i) {
            const int index = StablePick();
            const std::vector<int>& recent = _player.recentSelectedIndices;
            // Checked before the win, which adds the file to the recent list and moves the pattern
            // on. The check holds only if the wanted pool has not run dry: thirty wins in the
            // pattern keep 18 normal, 6 hard and 6 super-hard files on cooldown.
            Expect(HardnessOf(index) == PatternHardness(_player.loopPatternPosition), "the pick breaks the pattern");
            Expect(std::ranges::count(recent, index) == 0, "a file comes back within its cooldown");
            CheckPreviews(index, 0);
            Win(index);
        }
    }

    void PlayAppendedFiles() {
        auto& levels = const_cast<std::vector<std::string>&>(_database.Levels());  // the database itself is not const
        const int count = _database.LevelCount();
        SubtractiveRandom random(kAppendSeed);
        for (int i = 0; i < kAppendedLevels; ++i) {
            // Existing names under new indices, so the contents are known but the entries count as
            // unplayed.
            levels.push_back(levels.at(static_cast<std::size_t>(random.Next(0, count))));
        }

        const int positionBefore = _player.loopPatternPosition;
        PlayQueueFrom(count);
        // Only the last of the forty wins empties the queue, so together they move the pattern by
        // one slot.
        Expect(_player.loopPatternPosition == PatternSlot(positionBefore + 1), "the pools resume at the wrong slot");
        PlayPools(kPatternLength);

        levels.resize(static_cast<std::size_t>(count));
        // Indices of the removed names would point past the end. Those still in
        // `_recentSelections` are stopped by the range check in `ReAddToPools`.
        for (std::vector<int>* indices : {&_player.playedLevels, &_player.recentSelectedIndices}) {
            std::erase_if(*indices, [count](int index) { return index >= count; });
        }
        _database._selection = {};
    }

    int StablePick() {
        int first = 0;
        _database.GetLevelData(first);
        for (int ask = 1; ask < kAsksPerLevel; ++ask) {
            int again = 0;
            _database.GetLevelData(again);
            Expect(again == first, "asking again gives another file");
        }
        return first;
    }

    /// `queued` files in a row, from `index` on, are still unplayed.
    void CheckPreviews(int index, int queued) {
        for (int step = 0; step < kPreviewSteps; ++step) {
            const auto expected =
                step < queued ? HardnessOf(index + step) : PatternHardness(_player.loopPatternPosition + step - queued);
            Expect(_database.PreviewNextLevelHardness(step) == expected, "a preview is wrong");
        }
    }

    std::optional<Hardness> HardnessOf(int index) const {
        const std::optional<LevelData> level = _database.GetLevelDataByIndex(index);
        return level ? std::optional(level->hardness) : std::nullopt;
    }

    void Win(int index) {
        _database.RegisterLevelPlayed(index);
        ++_player.currentLevel;
    }

    void Expect(bool holds, std::string_view fault) {
        if (!holds && _firstFailure.empty())
            _firstFailure = fmt::format("at level {}, {}", _player.currentLevel, fault);
    }

    Database& _database;
    PlayerData& _player;
    std::string _firstFailure;
};

bool Database::TestSelectionLogic() {
    return SelectionTest(*this).Run();
}

}  // namespace Corvane::Quarrow::Scripts
