#include "platform/desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace platform::desktop {

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counting from when the frame was due evens out oversleeping; a longer stall is not caught up with.
    _due = std::max(_due + period, now);
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

void FramePacer::Restart() {
    *this = FramePacer();
}

}  // namespace platform::desktop
