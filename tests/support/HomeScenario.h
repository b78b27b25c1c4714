#pragma once

#include "game/data/player/PlayerData.h"
#include "tests/support/LevelScenario.h"

namespace testing {

/// The whole game, for a player who has just come far enough to see the home screen. It is the middle of January.
class HomeScenario : public LevelScenario {
public:
    static constexpr int kCoins = 1000;

    HomeScenario();

    /// For the next start: the player is in January's season, with these further members of their progress.
    void SeedSeason(std::string_view members = "{}") const;
    /// For the next start: no season runs.
    void WithoutSeason() const;

    /// Starts the game and waits until the home screen has checked its shortcuts.
    void StartAtHome();
    void WaitAtHome();

    /// Taps the reveal's Continue and waits until the reveal has gone.
    void Collect();
    /// The amounts that the reveal shows, once all are there.
    std::vector<std::string> Revealed();
};

}  // namespace testing
