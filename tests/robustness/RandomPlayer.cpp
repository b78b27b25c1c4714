/*
 * Carries out the random play: each round finds an untouched level, plays its recorded solution
 * wholly or in part, and then misbehaves for a random number of acts. Check runs after the steps
 * and acts, turning logged errors and impossible player data into exceptions, and it alone moves
 * on the time by which Play ends. Both the choices and the finger draw on the same dice, so the
 * order of the draws is part of what a seed reproduces.
 */
#include "tests/robustness/RandomPlayer.h"

#include <malloc.h>

#include "engine/scene/Scenes.h"
#include "game/data/Database.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "tests/driver/BoardView.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ProjectFolder.h"
#include "tests/support/Solutions.h"

/// Present only under AddressSanitizer, whose allocator replaces the C library's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace testing {
namespace {

using namespace engine;
using namespace Corvane::Quarrow::Scripts;
using BoardView::Board;

constexpr double kHour = 3600;
constexpr double kLongestAbsence = 40 * 24 * kHour;
constexpr std::size_t kMostActsBetweenLevels = 120;
/// Several times what the longest way out takes, which leads through every popup of a season.
constexpr int kMostStepsToALevel = 400;

void Require(bool holds, std::string_view fault) {
    if (!holds) throw std::runtime_error(std::string(fault));
}

std::size_t HeapBytes() {
    // The address of a weak function is null when nothing defines it.
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the heap proper and counted separately, so both figures are
    // needed.
    return heap.uordblks + heap.hblkhd;
}

void CheckPlayer(const PlayerData& player) {
    std::int64_t history = 0;
    for (const Transaction& transaction : player.coinInfo.transactionHistory) history += transaction.value;
    Require(player.Coin() == history, "The coins differ from their history.");
    Require(player.Coin() >= 0, "The player owes coins.");
    Require(player.lifeInfo.life >= 0, "The player owes lives.");
    // The minimum of an empty range is undefined, so there has to be at least one booster entry.
    Require(std::ranges::min(player.boosterOwned) >= 0, "The player owes boosters.");
}

bool IsBoardInReach(const Scenario& game) {
    return Board().HasColoredSeat() && Board().puzzlePlayer->IsPuzzleActive() && game.CanTap("settingButton");
}

// The solution is replayed from the level's beginning, so a running timer or a used booster rules
// the level out.
bool IsLevelUntouched() {
    const PuzzlePlayer& player = *Board().puzzlePlayer;
    return !player.gameManager->TimerStarted() && !player.IsHoldingTimer() &&
           std::ranges::none_of(player.BoosterUsed(), [](const auto& used) { return used.second > 0; });
}

}  // namespace

std::vector<RandomPlayer::Footprint> RandomPlayer::Play(double seconds, Restarts restarts) {
    std::vector<Footprint> footprints;
    // The tally runs on over several calls, so the end is relative to it. A round that has begun
    // is finished, which may exceed the time asked for.
    for (const double end = _tally.seconds + seconds; _tally.seconds < end;) {
        FindFreshLevel();
        // The first level is always played to its end, so the result has at least one footprint.
        // Of the later ones, about one in three is given up.
        const bool meansToWin = footprints.empty() || !_dice.OneIn(3);
        // Taken before the first drag, so that footprints compare like moments. If the solution
        // then fails, the exception discards them all.
        if (meansToWin) footprints.push_back({Scenes::ObjectCount(), HeapBytes()});
        PlaySolution(meansToWin);
        for (std::size_t acts = _dice.Below(kMostActsBetweenLevels); acts > 0; --acts) {
            Misbehave(restarts);
            Check();
        }
    }
    return footprints;
}

void RandomPlayer::Misbehave(Restarts restarts) {
    // The draws follow one another and the first hit ends the act, so each chance applies to what
    // the earlier ones have left over. Fidgeting is the usual outcome.
    if (_dice.OneIn(30)) return LeaveForAWhile();
    if (_dice.OneIn(100)) return SetClock();
    if (_dice.OneIn(200)) return _game->Step(_dice.Between(20, 150));  // may run out the countdown
    // Only where restarts are allowed: the graphics driver's own memory would swamp the footprints of a long session.
    if (_dice.OneIn(200) && restarts == Restarts::Allowed) return void(_game->Picture());
    if (restarts == Restarts::Allowed && _dice.OneIn(100)) {
        // Counts the frames and errors of the run that is about to end.
        Check();
        ++_tally.restarts;
        return _dice.OneIn(3) ? CrashAndReturn() : QuitAndReturn();
    }
    _finger.Fidget();
    _game->Step(_dice.Spread(Driver::kFrameSeconds, 3));
}

void RandomPlayer::LeaveForAWhile() {
    _game->Background(_dice.Spread(0.1, _dice.OneIn(10) ? kLongestAbsence : kHour));
}

void RandomPlayer::SetClock() {
    const double seconds = _dice.Spread(1, kLongestAbsence);
    // The clock may also go back, so the game can meet times earlier than those it has saved.
    FakeClock::Installed().Advance(_dice.OneIn(2) ? seconds : -seconds);
}

void RandomPlayer::QuitAndReturn() {
    const int level = PlayerData::Current().currentLevel;
    // Both are copies, to be compared with the player found after the restart.
    const std::vector<Transaction> history = PlayerData::Current().coinInfo.transactionHistory;
    _game.Restart(_dice.Spread(1, _dice.OneIn(10) ? kLongestAbsence : kHour));

    // The quit itself may still pay what the player was owed.
    const PlayerData& player = PlayerData::Current();
    Require(player.currentLevel >= level, "A restart lost levels.");
    // The old history must be the beginning of the new one: 10, -5 may become 10, -5, 20, but
    // neither 10 nor 10, 20.
    Require(std::ranges::mismatch(history, player.coinInfo.transactionHistory).in1 == history.end(),
            "A restart lost transactions.");
}

void RandomPlayer::CrashAndReturn() {
    // Read while the game still runs, so that the next run goes on from the same moment. Progress
    // is not compared here, as a crash may lose what was not saved.
    _game.options.clock = _game->Now();
    _game.Kill();
    _game.Start();
}

void RandomPlayer::FindFreshLevel() {
    // A level counts as reached when it stays so: an introduction or a booster just bought may still get in the way.
    constexpr int kLooksToBeSure = 5;
    int steps = 0;
    // Five good looks in a row are needed, half a second apart. Anything in the way sets the count
    // back to zero, while a board that is merely not ready yet leaves it as it is.
    for (int looks = 0; looks < kLooksToBeSure; ++steps) {
        Require(steps < kMostStepsToALevel, "There is no way from here to a level.");
        if (IsBoardInReach(_game) && IsLevelUntouched()) {
            looks += Board().IsBoardReady() ? 1 : 0;
        } else {
            looks = 0;
            TakeAStepTowardsALevel();
        }
        _game->Step(0.5);
        Check();
    }
}

void RandomPlayer::TakeAStepTowardsALevel() {
    if (!PlayerData::Current().IsLifeAvailable()) _game->Background(kHour);

    // Now and then anything else is tried, for the screens that none of these controls leaves.
    for (const char* way : {"closeAd", "OnOk", "collectBtn", "OnRetry", "OnGiveUp", "playButton", "replayButton",
                            "Close", "OnContinue", "HomeTabButton"}) {
        const std::optional<Vec2> control = _game.FindControl(way);
        // The list is in order of preference. One time in four a control that was found is passed
        // over for the next, which breaks up circles in which two screens lead back to each other.
        if (control && !_dice.OneIn(4)) return _game.TapAt(*control);
    }
    _finger.TapControl();
}

void RandomPlayer::PlaySolution(bool toTheEnd) {
    const int file = Database::Instance().PeekNextLevelIndex();
    auto drags = contentgen::levels::LevelFiles(ProjectFolder()).ReadSolution(file);
    // Drops the later drags, so that the level is left in the middle of its solution.
    if (!toTheEnd) drags.resize(_dice.Below(drags.size()));
    for (const contentgen::levels::RecordedDrag& drag : drags) {
        // An absence between two drags must not keep the solution from winning.
        if (_dice.OneIn(30)) LeaveForAWhile();
        PlayRecorded(Finger(*_game), drag);
    }
    if (!toTheEnd) return;
    // The last drag may still be playing out. The win counts once no coloured seat is left.
    _game.WaitUntil("the solution to clear the board", [] { return !Board().HasColoredSeat(); });
    ++_tally.wins;
}

void RandomPlayer::Check() {
    _tally.seconds += _game->TakeStats().frames * Driver::kFrameSeconds;
    // The first error ends the play; the loop only serves to pick it out.
    for (const std::string& error : LogWatch::Drain()) throw std::runtime_error("Logged: " + error);
    CheckPlayer(PlayerData::Current());
}

}  // namespace testing
