#pragma once

#include "engine/FrameLoop.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

/// Runs the bare engine, for tests that build their own few objects.
namespace testing {

inline constexpr float kFrameSeconds = 1.0f / 60;

/// Set by a fixture whose services must run with each frame.
inline engine::PerRun<void (*)(float realSeconds)> frameRunner;

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) (*frameRunner ? *frameRunner : engine::FrameLoop::RunFrame)(kFrameSeconds);
}

inline void RunSeconds(double seconds) {
    RunFrames(engine::RoundToInt(seconds / kFrameSeconds));
}

}  // namespace testing
