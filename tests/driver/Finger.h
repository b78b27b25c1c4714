#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "tests/driver/Driver.h"

namespace Corvane::Quarrow::Scripts {
class Seat;
}

namespace testing {

/// Plays the board by pointer input alone. Positions are in grid units. What waits for the board runs frames until it
/// is there, and throws when it never comes.
class Finger {
public:
    /// The corners of the way that a seat's pivot takes, each leg along one axis. It may begin where the seat stands.
    using Path = std::vector<engine::Vec2i>;

    explicit Finger(Driver& driver) : Finger([&driver] { driver.Step(Driver::kFrameSeconds); }) {}
    explicit Finger(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    /// Each of these takes one frame.
    void Press(engine::Vec2 gridPosition);
    void Move(engine::Vec2 gridPosition);
    void Release();

    void Tap(engine::Vec2 gridPosition);

    /// Presses on a seat's pivot, as soon as the board takes input.
    void PickUp(int seatID);
    /// Leads the seat that was picked up, cell by cell as it arrives. Ends early when the seat has filled for good.
    void Lead(const Path& path);
    /// One whole move: picks the seat up, leads it, keeps it there for `holdSeconds`, lets go and waits for calm.
    void Drag(int seatID, const Path& path, double holdSeconds = 0);

    void Wait(double seconds);
    /// Waits until no seat is held, closing or sliding and no settler is falling.
    void WaitForCalm();

private:
    void LeadTo(engine::Vec2i cell);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);
    void Send(engine::Input::PointerEvent::Kind kind);
    bool IsSeatInHand() const;

    std::function<void()> _runFrame;
    engine::Vec2 _pixel;
    engine::Ref<Corvane::Quarrow::Scripts::Seat> _seat;
};

}  // namespace testing
