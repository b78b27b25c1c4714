#pragma once

#include <chrono>

namespace platform::desktop {

/// Hands freed memory back to the system. Left to itself the allocator keeps whatever loading a scene, drawing a
/// picture or compiling a shader once needed.
class HeapTrimmer {
public:
    /// To be made before anything large is allocated.
    HeapTrimmer();

    /// Called between frames; does its work only now and then.
    void Update();

private:
    std::chrono::steady_clock::time_point _nextTrim;
};

}  // namespace platform::desktop
