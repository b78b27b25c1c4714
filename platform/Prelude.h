#pragma once

namespace engine {}

namespace platform {
using namespace engine;
}
