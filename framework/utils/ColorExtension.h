#pragma once

#include <string>

#include "engine/core/Color.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::Utils::ColorExtension {

/// "#RRGGBB" or "#RRGGBBAA", in upper case.
std::string ToHex(Color color, bool includeAlpha = false);

}  // namespace Norviks::Runtime::Utils::ColorExtension
