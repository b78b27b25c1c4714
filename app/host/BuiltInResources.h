#pragma once

#include <filesystem>

namespace app {

/// The resources installed with the running program, or else those of the source tree that it was built from.
std::filesystem::path BuiltInResources();

}  // namespace app
