#pragma once

#include <string>

#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// One line of a level's drag log.
struct PlayStepRecord {
    /// Seconds since the level's first pick.
    float timeStamp = 0;
    /// "Start" or "End".
    std::string action;
};

}  // namespace Corvane::Quarrow::Scripts
