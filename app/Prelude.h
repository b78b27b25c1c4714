#pragma once

#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {}

namespace app {
using namespace engine;
using namespace Corvane::Quarrow::Scripts;
}  // namespace app
