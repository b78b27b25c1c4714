#pragma once

#include <map>
#include <string>

#include "tests/support/Dice.h"
#include "tests/support/Scenario.h"

namespace testing {

/// A finger without a plan. Each gesture takes a few frames, and ends with the finger lifted.
class RandomFinger {
public:
    RandomFinger(Scenario& game, Dice& dice) : _game(game), _dice(dice) {}

    /// Any of the gestures below.
    void Fidget();

    void TapControl();
    /// Taps the control on screen that has had the fewest taps so far, so that in time every one gets its turn.
    void TapLeastTriedControl();

    /// How often each control has been aimed at, by its path.
    const std::map<std::string, int>& Taps() const { return _taps; }

private:
    void DoubleTap();
    void TapTwoControls();
    void HoldControl();
    void TapAnywhere();
    void TapPiece();
    void Swipe();
    void DragSeat();

    engine::Vec2 AnyPixel();
    /// These fall back on any pixel while the screen has nothing of the kind.
    engine::Vec2 AnyControl();
    engine::Vec2 AnyOf(const auto& pieces);

    void Flail(engine::Vec2 from, double reach);

    Scenario& _game;
    Dice& _dice;
    std::map<std::string, int> _taps;
};

}  // namespace testing
