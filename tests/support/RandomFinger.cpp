/*
 * Plays random gestures on whatever the running game shows. Fidget picks a gesture, which asks the
 * survey or the board for a target, falls back on a random pixel where none is found, and acts
 * through the scenario. The choices come from the shared dice, and _taps collects the controls
 * aimed at, so that the least tried one can be found.
 */
#include "tests/support/RandomFinger.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Survey.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/settlers/Settler.h"
#include "tests/driver/BoardView.h"

namespace testing {
namespace {

using namespace engine;
using Corvane::Quarrow::Scripts::PuzzleBoardProcessor;

constexpr double kSwipePixels = 500;
constexpr double kDragPixels = 150;
constexpr std::size_t kMostLegs = 5;

Ref<PuzzleBoardProcessor> FindBoard() {
    return Scenes::FindComponent<PuzzleBoardProcessor>();
}

}  // namespace

void RandomFinger::Fidget() {
    using F = RandomFinger;
    // A gesture listed more often has more chances: TapControl fills three of the twelve places
    // and DragSeat two.
    constexpr std::array kGestures{&F::TapControl, &F::TapControl,     &F::TapControl,  &F::TapLeastTriedControl,
                                   &F::DoubleTap,  &F::TapTwoControls, &F::HoldControl, &F::TapAnywhere,
                                   &F::TapPiece,   &F::Swipe,          &F::DragSeat,    &F::DragSeat};
    (this->*_dice.Pick(kGestures))();
}

void RandomFinger::TapControl() {
    _game.TapAt(AnyControl());
}

void RandomFinger::TapLeastTriedControl() {
    const auto controls = ui::Survey::Controls();
    if (controls.empty()) return TapAnywhere();
    // Looking up an unknown path enters it with a count of 0, so a control that was never tapped
    // goes first; among equals the first one listed wins.
    const auto control = std::ranges::min_element(controls, {}, [this](const auto& each) { return _taps[each.path]; });
    ++_taps[control->path];
    _game.TapAt(control->screenPoint);
}

// The pixel is chosen once, so the second tap lands on the same spot even if the first one moved
// or closed the control.
void RandomFinger::DoubleTap() {
    const Vec2 pixel = AnyControl();
    _game.TapAt(pixel);
    if (_dice.OneIn(2)) _game->Step(_dice.Between(0, 0.4));
    _game.TapAt(pixel);
}

void RandomFinger::TapTwoControls() {
    // Both are chosen first: the second tap goes where its control was before the game could answer the first.
    for (const Vec2& pixel : {AnyControl(), AnyControl()}) _game.TapAt(pixel);
}

void RandomFinger::HoldControl() {
    _game->Press(AnyControl());
    _game->Step(_dice.Between(0.1, 2));
    _game->Release();
}

void RandomFinger::TapAnywhere() {
    _game.TapAt(AnyPixel());
}

void RandomFinger::TapPiece() {
    const Ref<PuzzleBoardProcessor> board = FindBoard();
    // Without a board this gesture does nothing.
    if (board) _game.TapAt(_dice.OneIn(2) ? AnyOf(board->Seats()) : AnyOf(board->Settlers()));
}

void RandomFinger::Swipe() {
    Flail(AnyPixel(), kSwipePixels);
}

void RandomFinger::DragSeat() {
    if (const Ref<PuzzleBoardProcessor> board = FindBoard()) Flail(AnyOf(board->Seats()), kDragPixels);
}

// Presses at `from`, wanders over at least one leg and releases. Each leg starts where the last
// one ended and nothing clamps it, so the finger may leave the screen.
void RandomFinger::Flail(Vec2 from, double reach) {
    _game->Press(from);
    for (std::size_t legs = 1 + _dice.Below(kMostLegs); legs > 0; --legs) {
        _game->Step(_dice.Between(0.01, 0.3));
        from += Vec2{_dice.Between(-reach, reach), _dice.Between(-reach, reach)};
        _game->Move(from);
        // This comes between press and release, so the game is interrupted with the finger still
        // down.
        if (_dice.OneIn(50)) _game->Background(1);
    }
    _game->Step(_dice.Between(0.01, 0.3));
    _game->Release();
}

Vec2 RandomFinger::AnyPixel() {
    return Vec2{_dice.Between(0, Screen::Size().x), _dice.Between(0, Screen::Size().y)};
}

Vec2 RandomFinger::AnyControl() {
    const auto controls = ui::Survey::Controls();
    if (controls.empty()) return AnyPixel();
    const ui::Survey::ReachableControl& control = _dice.Pick(controls);
    // Counted here too, so that TapLeastTriedControl takes account of the random taps and holds.
    ++_taps[control.path];
    return control.screenPoint;
}

Vec2 RandomFinger::AnyOf(const auto& pieces) {
    if (pieces.empty()) return AnyPixel();
    const auto piece = _dice.Pick(pieces);
    // An entry of the list may be null; then any pixel will do.
    return piece ? BoardView::PixelOf(BoardView::PositionOf(*piece)) : AnyPixel();
}

}  // namespace testing
