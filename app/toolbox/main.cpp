#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/host/BuiltInResources.h"
#include "app/toolbox/ArtCommands.h"
#include "app/toolbox/CaptureIcons.h"
#include "engine/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/text/RichText.h"
#include "tools/commands/CheckStages.h"

namespace {

using namespace engine;

/// A terminal has no use for the colour tags in log lines.
void Print(Log::Level level, std::string_view message) {
    std::string plain;
    for (const text::Run& run : text::ParseRichText(message, 1)) plain += run.text;
    fmt::print(level == Log::Level::Info ? stdout : stderr, "{}\n", plain);
}

/// A command reports through the log, and fails by logging an error or by throwing.
int RunCommand(int argc, char** argv) {
    CLI::App program("Quarrow's command-line tools");
    program.require_subcommand(1);
    Corvane::Quarrow::Scripts::TarnwickData::AddCheckStagesCommand(program);
    app::AddCaptureIconsCommand(program);
    app::AddArtCommands(program);

    bool hasFailed = false;
    Log::SetObserver([&](Log::Level level, std::string_view message) {
        hasFailed |= level == Log::Level::Error;
        Print(level, message);
    });
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        hasFailed = program.exit(error) != EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    FrameLoop::Shutdown();
    Log::SetObserver({});
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only a wrongly declared option escapes, and on every run
int main(int argc, char** argv) {
    Resources::SetFolders({app::BuiltInResources()});
    return RunCommand(argc, argv);
}
