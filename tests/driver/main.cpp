/*
 * Plays the game without a window, taking commands from standard input and answering on standard
 * output. The command line fills in the options before the driver is built from them. An exception
 * after that is printed to standard error and makes the exit code a failure.
 */
#include <csignal>
#include <iostream>

#include "app/host/CommandLine.h"
#include "engine/core/Strings.h"
#include "tests/driver/Commands.h"

namespace {

// The callbacks keep references to the caller's options, which must therefore outlive the returned
// list.
std::vector<app::ExtraOption> OptionsOfTheDriver(testing::DriverOptions& options) {
    const auto takeClock = [&](const std::string& text) {
        const auto time = platform::DateTime::Parse(text);
        if (time) options.clock = *time;
        return time.has_value();
    };
    const auto takeSeed = [&](const std::string& text) {
        const auto seed = engine::strings::ParseInt64(text);
        // Numbers outside 32 bits wrap around, so -1 becomes 4294967295.
        if (seed) options.seed = static_cast<std::uint32_t>(*seed);
        return seed.has_value();
    };
    // The assignment in the last callback yields true, which reports success as the other two do.
    return {
        {"--clock", "TIME", "The local time at the start, such as 2027-01-15T12:00:00", takeClock},
        {"--seed", "N", "The seed of the game's random generator", takeSeed},
        {"--render", "", "Draw every frame", [&](const std::string&) { return options.render = true; }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    testing::DriverOptions options{
        .clock = platform::DateTime(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()))};
    const char* description = "Plays Quarrow from commands on standard input";
    if (const auto exitCode =
            app::ReadCommandLine(argc, argv, description, options.game, OptionsOfTheDriver(options))) {
        return *exitCode;
    }
    std::signal(SIGPIPE, SIG_IGN);  // a script that stops reading still gets its game saved
    try {
        testing::Driver driver(options);
        testing::RunCommands(driver, std::cin, std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
