#include "app/host/BuiltInResources.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "platform/desktop/StartupError.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// Every file that the resource folder of the source tree held when the game was built, as an install copies it.
constexpr auto kResourceNames = std::to_array<std::string_view>({
#include "app/ResourceNames.inc"
});

}  // namespace

fs::path BuiltInResources() {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    const fs::path installed = (program.parent_path() / QUARROW_INSTALLED_RESOURCES).lexically_normal();
    // Where neither is, the game names the folder that an installed copy looks in.
    const fs::path source = QUARROW_SOURCE_RESOURCES;
    return is_directory(installed, ignored) || !is_directory(source, ignored) ? installed : source;
}

void RequireEveryResource(const fs::path& overrides) {
    const fs::path folder = BuiltInResources();
    const auto isThere = [&](std::string_view name) {
        std::error_code ignored;
        return is_regular_file(folder / name, ignored) ||
               (!overrides.empty() && is_regular_file(overrides / name, ignored));
    };
    const auto missing = std::ranges::find_if_not(kResourceNames, isThere);
    if (missing == kResourceNames.end()) return;

    constexpr std::string_view kRemedy =
        "reinstall the game, or start it with --resources DIR naming a folder that has them";
    if (std::ranges::none_of(kResourceNames, isThere)) {
        throw platform::desktop::StartupError(
            fmt::format("The game's files are not in {}: {}.", folder.string(), kRemedy));
    }
    throw platform::desktop::StartupError(
        fmt::format("The game's files in {} are incomplete, without {}: {}.", folder.string(), *missing, kRemedy));
}

}  // namespace app
