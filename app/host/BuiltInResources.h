#pragma once

#include <filesystem>

namespace app {

/// The resources installed with the running program, or else those of the source tree that it was built from.
std::filesystem::path BuiltInResources();

/// Throws `StartupError`, naming the built-in folder and what to do, unless every file that the game was built with is
/// there or in `overrides`, which may be empty.
void RequireEveryResource(const std::filesystem::path& overrides);

}  // namespace app
