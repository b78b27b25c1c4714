#pragma once

#include "sdk/core/Prelude.h"

namespace Analytics {
using namespace engine;
}

namespace Tamsel {
using namespace engine;
}

namespace lib {
using namespace engine;
}
