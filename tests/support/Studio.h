#pragma once

#include <string>

#include "app/host/Studio.h"

namespace testing {

using app::Studio;

/// Writes `<name>.png` into the folder that the environment variable QUARROW_SHOTS names, if it is set.
void KeepShot(const engine::Bitmap& picture, const std::string& name);

}  // namespace testing
