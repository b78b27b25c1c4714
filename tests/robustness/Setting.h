#pragma once

#include <cstdlib>

#include "engine/core/Strings.h"

namespace testing {

/// A whole number from the environment, by which a short test is turned into a long run.
inline int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? engine::strings::ParseInt(text).value() : fallback;
}

}  // namespace testing
