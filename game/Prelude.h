#pragma once

namespace engine {}

namespace Corvane {
using namespace engine;
}
