/*
 * Shuts the frame loop down before draining the log, so that exceptions logged during the shutdown
 * also fail the run.
 */
#include "tests/fuzz/Targets.h"

#include <stdexcept>

#include "engine/FrameLoop.h"
#include "tests/support/LogWatch.h"

namespace testing::fuzz {

void Run(const Target& target, std::string_view input) {
    target.take(input);
    engine::FrameLoop::Shutdown();
    for (const std::string& error : LogWatch::Drain()) {
        if (error.starts_with("Unhandled exception")) throw std::runtime_error(error);
    }
}

}  // namespace testing::fuzz
