#pragma once

#include "engine/FrameLoop.h"
#include "engine/core/Math.h"

/// Runs the bare engine, for tests that build their own few objects.
namespace testing {

inline constexpr float kFrameSeconds = 1.0f / 60;

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::RunFrame(kFrameSeconds);
}

inline void RunSeconds(double seconds) {
    RunFrames(engine::RoundToInt(seconds / kFrameSeconds));
}

}  // namespace testing
