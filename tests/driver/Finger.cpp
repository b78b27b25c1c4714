/*
 * Turns moves on the puzzle board into queued pointer events and runs a frame after each, so that
 * the game can act on it. Grid positions become pixels on the way, and progress is read back from
 * the board itself. A seat has to be picked up before it can be led, because leading relies on the
 * seat remembered then. Waiting is counted in frames and ends in an exception when the board does
 * not get there.
 */
#include "tests/driver/Finger.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/tween/Tween.h"
#include "game/gameplay/board/BoardGrid.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/settlers/Settler.h"
#include "tests/driver/BoardView.h"

namespace testing {
namespace {

using namespace engine;
using namespace Corvane::Quarrow::Scripts;
using BoardView::Board;
using Kind = Input::PointerEvent::Kind;

// 900 frames, which is 15 seconds of game time at the driver's 60 frames per second.
constexpr int kPatienceFrames = 15 * 60;
constexpr float kArrivalDistance = 0.15f;

Vec2i CellOf(const Seat& seat) {
    return Board().GetGridPositionFromRandomWorldPosition(seat.Object().Position());
}

// A settler that is still below the seat's object keeps the seat busy, even when nothing closes or
// slides.
bool IsBusy(Ref<Seat> seat) {
    return seat->IsClosing() || tween::IsTweening(seat->Object()) || seat->Object().GetComponentInChildren<Settler>();
}

}  // namespace

void Finger::Send(Kind kind) {
    Input::Queue({kind, _pixel});
    _runFrame();
}

void Finger::Press(Vec2 gridPosition) {
    _pixel = BoardView::PixelOf(gridPosition);
    Send(Kind::Press);
}

void Finger::Move(Vec2 gridPosition) {
    _pixel = BoardView::PixelOf(gridPosition);
    Send(Kind::Move);
}

void Finger::Release() {
    Send(Kind::Release);
}

void Finger::Tap(Vec2 gridPosition) {
    Press(gridPosition);
    Release();
}

void Finger::PickUp(int seatID) {
    WaitUntil("the board to take input",
              [] { return Board().IsBoardReady() && Board().puzzlePlayer->IsPuzzleActive(); });
    _seat = Board().GetSeatByUniqueID(seatID);
    if (!_seat) throw std::runtime_error(fmt::format("There is no seat {}.", seatID));
    Press(BoardView::PositionOf(*_seat));
    if (!IsSeatInHand()) throw std::runtime_error(fmt::format("Seat {} cannot be picked up.", seatID));
}

// Holding the seat that ours is connected to counts as well.
bool Finger::IsSeatInHand() const {
    const Ref<Seat> held = Board().puzzlePlayer->SelectingSeat();
    return held && (held == _seat || held->ConnectedSeat() == _seat);
}

void Finger::Lead(const Path& path) {
    Vec2i cell = CellOf(*_seat);
    for (const Vec2i& corner : path) {
        while (cell != corner && IsSeatInHand()) {
            // Moves one cell at most per axis, and a shorter last step lands exactly on the
            // corner: with a cell size of 2, the way from 0 to 5 goes through 2 and 4.
            cell += glm::clamp(corner - cell, -BoardGrid::kCellSize, BoardGrid::kCellSize);
            LeadTo(cell);
        }
    }
}

void Finger::LeadTo(Vec2i cell) {
    Move(cell);
    // A full seat either leaves the hand or sheds its layer, and only then is it clear what it can pass.
    WaitUntil(fmt::format("seat {} to reach ({}, {})", _seat->UniqueID(), cell.x, cell.y), [&] {
        if (!IsSeatInHand()) return true;
        return !_seat->IsClosing() && glm::distance(BoardView::PositionOf(*_seat), Vec2(cell)) < kArrivalDistance;
    });
}

void Finger::Drag(int seatID, const Path& path, double holdSeconds) {
    PickUp(seatID);
    Lead(path);
    Wait(holdSeconds);
    Release();
    WaitForCalm();
}

void Finger::Wait(double seconds) {
    // Half a second gives 30 frames; zero or less gives none.
    for (int frame = RoundToInt(seconds / Driver::kFrameSeconds); frame > 0; --frame) _runFrame();
}

void Finger::WaitForCalm() {
    WaitUntil("the board to come to rest",
              [] { return !Board().puzzlePlayer->SelectingSeat() && std::ranges::none_of(Board().Seats(), IsBusy); });
}

void Finger::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        // The condition is tested before the first frame, so one that already holds costs none,
        // and once more after the last.
        if (frame == kPatienceFrames) {
            throw std::runtime_error(fmt::format("Waited in vain for {}: {}", what, BoardView::Describe().dump()));
        }
        _runFrame();
    }
}

}  // namespace testing
