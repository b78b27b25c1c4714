/*
 * Turns the program's arguments into `Options` with CLI11. The game's options and the caller's
 * extras are both described as `ExtraOption`, whose `take` stores the value and says whether it
 * will do. `Declare` hands each to the parser, and a refusal comes back as a parse error that
 * becomes the exit code.
 */
#include "app/host/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/core/Strings.h"
#include "platform/AppInfo.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// Accepts "1280x720" but not "1280" or "32x720". A side that is no number counts as 0, which is
// below the smallest side, so one range check refuses both mistakes.
std::optional<Vec2i> ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = strings::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const Vec2i size(strings::ParseInt(sides[0]).value_or(0), strings::ParseInt(sides[1]).value_or(0));
    return glm::clamp(size, kSmallestSide, kLargestSide) == size ? std::optional(size) : std::nullopt;
}

// The functions write into `options` by reference, so it must outlive the parsing. A value is
// stored before it is judged, so a refused one stays there.
std::vector<ExtraOption> GameOptions(Options& options) {
    using Value = const std::string&;
    return {
        {"--data-dir", "DIR", "Where the player's files live",
         [&](Value folder) { return !(options.dataDir = folder).empty(); }},
        {"--resources", "DIR", "A folder searched before the built-in resources",
         [&](Value folder) {
             // With an error code, a folder that cannot be examined is refused like any other
             // instead of throwing.
             std::error_code ignored;
             return is_directory(options.resources = folder, ignored);
         }},
        {"--size", "WxH", "The window's size in pixels",
         [&](Value size) { return (options.size = ParseSize(size)).has_value(); }},
        {"--server", "URL", "Keep a cloud copy on this game server",
         [&](Value url) { return (options.server = url).starts_with("https://") || url.starts_with("http://"); }},
        {"--dev", "", "Attach the keyboard, and with it the developer keys", [&](Value) { return options.dev = true; }},
    };
}

// The callbacks copy `option`, because the list from `GameOptions` is gone by the time the parser
// calls them.
void Declare(CLI::App& parser, const ExtraOption& option) {
    if (option.valueName.empty()) {
        parser.add_flag_callback(option.name, [option] { option.take({}); }, option.help);
        return;
    }
    const auto take = [option](const std::string& value) {
        if (!option.take(value)) throw CLI::ValidationError(option.name, "cannot use \"" + value + "\"");
    };
    parser.add_option_function<std::string>(option.name, take, option.help)->type_name(option.valueName);
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& description, Options& options,
                                   const std::vector<ExtraOption>& extras) {
    CLI::App parser(description);
    parser.set_version_flag("--version", platform::AppInfo().version);
    for (const ExtraOption& option : GameOptions(options)) Declare(parser, option);
    for (const ExtraOption& option : extras) Declare(parser, option);
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& outcome) {
        // CLI11 also reports `--help` and `--version` as exceptions of this type; `exit` prints
        // the fitting text and gives 0 for those.
        return parser.exit(outcome);
    }
}

}  // namespace app
