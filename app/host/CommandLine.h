#pragma once

#include <functional>
#include <vector>

#include "app/Options.h"

namespace app {

/// An option that a program takes besides the game's.
struct ExtraOption {
    std::string name;
    /// What the help calls its value; empty for a flag.
    std::string valueName;
    std::string help;
    /// False refuses the value.
    std::function<bool(const std::string& value)> take;
};

/// Fills `options`. Gives an exit code when the program should end instead, having shown the help or the mistake.
std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& description, Options& options,
                                   const std::vector<ExtraOption>& extras = {});

}  // namespace app
