#pragma once

#include "game/data/player/PlayerData.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestBoard.h"

namespace testing {

/// The whole game with a small level as the catalogue's first file. It comes next until it has been won, whatever the
/// player's level number.
class LevelScenario : public Scenario {
public:
    /// Two seats, each two cells from its settler. Seat 0 is at (0, 2) and seat 1 at (0, 0).
    static constexpr std::string_view kTwoSeats = "| A . r\n| B . b\nA red\nB blue";

    explicit LevelScenario(const Scripts::LevelData& level = Sketch(kTwoSeats));

    /// Starts the game and waits until the level takes input. From the home screen it taps Play.
    void StartLevel();
    void WaitForLevel();

    /// Picks seat 0 up and puts it back, which starts the countdown.
    void StartCountdown();
    /// Clears the two seats, without waiting for the success panel.
    void Win();
    /// Lets the countdown run out, and waits for the fail panel.
    void RunOutOfTime();

    /// The countdown as the HUD shows it.
    std::string Countdown() const { return TextOf("levelTimerText"); }

    /// The running game's player, which the save follows only at its own moments.
    static const Scripts::PlayerData& Player() { return Scripts::PlayerData::Current(); }

    Finger finger{[this] { (*this)->Step(Driver::kFrameSeconds); }};
};

/// A sketched level with that long a countdown.
inline Scripts::LevelData Lasting(int seconds, std::string_view drawing = LevelScenario::kTwoSeats) {
    Scripts::LevelData level = Sketch(drawing);
    level.durationInSeconds = seconds;
    return level;
}

}  // namespace testing
