#pragma once

#include <chrono>

namespace platform::desktop {

/// Holds the frame loop to a steady rate by sleeping, and measures each frame.
class FramePacer {
public:
    /// Sleeps until the next frame is due and gives the seconds since the last one.
    double WaitForNextFrame(int framesPerSecond);

    /// Leaves the time since the last frame uncounted.
    void Restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace platform::desktop
