/*
 * Reads the command line and plays the game, and turns an early exit code or a thrown
 * std::exception into the exit status of the process.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "app/host/CommandLine.h"
#include "app/host/DesktopGame.h"

int main(int argc, char** argv) {
    app::Options options;
    if (const std::optional<int> exitCode = app::ReadCommandLine(argc, argv, "Quarrow, a puzzle game", options)) {
        return *exitCode;
    }
    try {
        app::PlayOnDesktop(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
