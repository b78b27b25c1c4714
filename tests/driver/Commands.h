#pragma once

#include <iosfwd>

#include "tests/driver/Driver.h"

namespace testing {

/// Answers each line of `commands` with a line of JSON, until "quit" or the end of the input, and then quits the game.
void RunCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace testing
