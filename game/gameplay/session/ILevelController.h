#pragma once

#include "game/gameplay/session/ILevelHud.h"

namespace Corvane::Quarrow::Scripts {

/// What the puzzle asks of whoever runs the level.
///
/// The puzzle never touches the controller's pause. Boosters and the last settler's fall hold the countdown through
/// `PuzzlePlayer::IsHoldingTimer`, which the controller asks on every tick, so nobody can lift another's hold.
class ILevelController {
public:
    virtual ~ILevelController() = default;

    virtual bool TimerStarted() const = 0;
    virtual void SetFreezeTimer(bool isFreeze) = 0;
    virtual void OnSettlerBombDetonated() = 0;
    virtual ILevelHud& Hud() const = 0;
};

}  // namespace Corvane::Quarrow::Scripts
