#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace app {

/// The resources installed with the running program, or those of the source tree for a program that runs in the build
/// folder that made it.
std::filesystem::path BuiltInResources();

/// Throws `StartupError`, naming the built-in folder and what to do, unless every file that the game was built with is
/// there or in `overrides`, which may be empty.
void RequireEveryResource(const std::filesystem::path& overrides);

/// The line that names the first of `names` that neither `folder` nor `overrides` holds, and what to do about it;
/// empty when none is missing. `isBuildFolder` says that `folder` is the source tree's, for a program in its build
/// folder.
std::string MissingResourcesLine(std::span<const std::string_view> names, const std::filesystem::path& folder,
                                 const std::filesystem::path& overrides, bool isBuildFolder);

}  // namespace app
