#pragma once

#include <stdexcept>

namespace platform::desktop {

/// Why the game cannot run here, as the one line that the player is shown.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform::desktop
