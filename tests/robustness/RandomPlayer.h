#pragma once

#include <vector>

#include "tests/support/RandomFinger.h"

namespace testing {

/// Plays a started game at random: it fidgets, dawdles, leaves, sets the clock and restarts. Every so often it pulls
/// itself together, finds its way to a fresh level from wherever it is, and plays the recorded solution.
///
/// It throws at the first thing that must never happen: an error in the log, a screen that it cannot leave, a level
/// that its solution does not win, coins that differ from their history, or progress lost over an orderly restart.
class RandomPlayer {
public:
    enum class Restarts { Allowed, None };

    /// What the process holds at the start of a level.
    struct Footprint {
        int objects = 0;
        std::size_t heapBytes = 0;
    };

    struct Tally {
        double seconds = 0;
        int wins = 0;
        int restarts = 0;
    };

    RandomPlayer(Scenario& game, std::uint32_t seed) : _game(game), _dice(seed) {}

    /// Plays for at least that much game time, and gives the footprint at each level that it has won.
    std::vector<Footprint> Play(double seconds, Restarts restarts);

    const Tally& Done() const { return _tally; }
    std::size_t ControlsTried() const { return _finger.Taps().size(); }

private:
    void Misbehave(Restarts restarts);
    void LeaveForAWhile();
    void SetClock();
    void QuitAndReturn();
    void CrashAndReturn();

    void FindFreshLevel();
    void TakeAStepTowardsALevel();
    void PlaySolution(bool toTheEnd);

    /// Checks what must always hold, and counts the time played.
    void Check();

    Scenario& _game;
    Dice _dice;
    RandomFinger _finger{_game, _dice};
    Tally _tally;
};

}  // namespace testing
