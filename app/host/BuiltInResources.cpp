#include "app/host/BuiltInResources.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/desktop/StartupError.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// Every file that the resource folder of the source tree held when the game was built, as an install copies it.
constexpr auto kResourceNames = std::to_array<std::string_view>({
#include "app/ResourceNames.inc"
});

fs::path RunningProgram() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

/// A developer's program, which plays on the source tree. Any copy of it elsewhere, an installed one above all,
/// keeps to its own files, so that one without them fails where it was built as it would anywhere else.
bool RunsInItsBuildFolder() {
    std::error_code ignored;
    return fs::equivalent(RunningProgram().parent_path(), QUARROW_BUILD_FOLDER, ignored);
}

}  // namespace

fs::path BuiltInResources() {
    if (RunsInItsBuildFolder()) return QUARROW_SOURCE_RESOURCES;
    return (RunningProgram().parent_path() / QUARROW_INSTALLED_RESOURCES).lexically_normal();
}

void RequireEveryResource(const fs::path& overrides) {
    const std::string line =
        MissingResourcesLine(kResourceNames, BuiltInResources(), overrides, RunsInItsBuildFolder());
    if (!line.empty()) throw platform::desktop::StartupError(line);
}

std::string MissingResourcesLine(std::span<const std::string_view> names, const fs::path& folder,
                                 const fs::path& overrides, bool isBuildFolder) {
    const auto isThere = [&](std::string_view name) {
        std::error_code ignored;
        return is_regular_file(folder / name, ignored) ||
               (!overrides.empty() && is_regular_file(overrides / name, ignored));
    };
    const auto missing = std::ranges::find_if_not(names, isThere);
    if (missing == names.end()) return {};

    // In a source tree, a pull that removes or renames a file leaves the build behind until it is built again.
    if (isBuildFolder) {
        return fmt::format(
            "The game's files in {} have changed since it was built, and {} is gone: build it again, "
            "with scripts/build.sh release quarrow or ./run.sh.",
            folder.string(), *missing);
    }
    constexpr std::string_view kRemedy =
        "reinstall the game, or start it with --resources DIR naming a folder that has them";
    if (std::ranges::none_of(names, isThere)) {
        return fmt::format("The game's files are not in {}: {}.", folder.string(), kRemedy);
    }
    return fmt::format("The game's files in {} are incomplete, without {}: {}.", folder.string(), *missing, kRemedy);
}

}  // namespace app
