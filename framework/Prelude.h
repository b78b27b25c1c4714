#pragma once

namespace engine {}

namespace Norviks {
using namespace engine;
}
