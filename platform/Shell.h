#pragma once

#include <string_view>

#include "platform/Service.h"

namespace platform {

/// What the game asks of the system around it.
class Shell : public Service<Shell> {
public:
    /// Shows a web page in the player's browser.
    virtual void OpenUrl(std::string_view url) = 0;

    /// Quits when the current frame has ended, as closing the window does.
    virtual void Quit() = 0;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

}  // namespace platform
