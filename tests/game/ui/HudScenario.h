#pragma once

#include "game/flow/GameManager.h"
#include "game/ui/hud/GameplayUI.h"
#include "tests/support/LevelScenario.h"

namespace testing {

/// A level that has just begun for a player with the given members, who also has the 400 starting coins.
class HudScenario : public LevelScenario {
public:
    explicit HudScenario(std::string_view player, const Scripts::LevelData& level = Lasting(60))
        : LevelScenario(level) {
        SeedPlayer(player);
        StartLevel();
    }

    static Scripts::UI::GameplayUI& Hud() {
        return dynamic_cast<Scripts::UI::GameplayUI&>(BoardView::Board().puzzlePlayer->gameManager->Hud());
    }

    /// Two taps on one spot, a few frames apart.
    void DoubleTap(std::string_view control) {
        WaitForControl(control);
        (*this)->Step(0.5);
        const engine::Vec2 spot = WaitForControl(control);
        TapAt(spot);
        TapAt(spot);
    }

    /// Sits through the rewarded ad that has been asked for.
    void WatchAd() {
        WaitForControl("closeAd");
        (*this)->Step(3.5);
        Tap("closeAd");
        (*this)->Step(0.1);
    }
};

}  // namespace testing
