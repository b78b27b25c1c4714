#pragma once

#include <string_view>

#include "engine/core/Owner.h"
#include "game/gameplay/session/IBoosterButton.h"

namespace Corvane::Quarrow::Scripts {

class PuzzleBoardProcessor;
class PuzzlePlayer;
class Seat;
class Settler;

enum class BoosterTargetType { Seat, Settler };

/// A help that the player spends from their stock. While its effect plays it holds the board's input and the level's
/// countdown; that hold is its own, so ending it resumes nothing that somebody else has paused.
class Booster : public Entity {
public:
    Booster(Ref<PuzzleBoardProcessor> puzzleBoardProcessor, Ref<PuzzlePlayer> puzzlePlayer)
        : _puzzleBoardProcessor(puzzleBoardProcessor), _puzzlePlayer(puzzlePlayer) {}

    /// The stock is not checked here: the button has done that.
    virtual void ApplyBooster(Ref<Seat> targetSeat, Ref<Settler> targetSettler, int index,
                              Ref<IBoosterButton> button) = 0;
    virtual BoosterTargetType TargetType() const { return BoosterTargetType::Seat; }
    virtual bool RequireTarget() const { return false; }
    /// Stops a running effect without its remaining steps.
    virtual void ResetBooster();

    bool IsHoldingLevel() const { return _isHoldingLevel; }

protected:
    /// Starts a use: reports it, takes it from the stock and holds the level.
    void Begin(std::string_view trackedName, int index, Ref<IBoosterButton> button);
    void EndHold();
    void ShowFill(float fillAmount, int secondsLeft) const;

    Ref<PuzzleBoardProcessor> _puzzleBoardProcessor;
    Ref<PuzzlePlayer> _puzzlePlayer;
    /// Owns the routine of the current use.
    Lifetime _use;

private:
    Ref<IBoosterButton> _button;
    bool _isHoldingLevel = false;
};

}  // namespace Corvane::Quarrow::Scripts
