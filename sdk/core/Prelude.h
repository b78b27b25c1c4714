#pragma once

namespace engine {}

namespace Kivra {
using namespace engine;
}
