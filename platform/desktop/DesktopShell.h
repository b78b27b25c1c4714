#pragma once

#include "platform/Shell.h"

namespace platform::desktop {

/// The player's desktop session.
class DesktopShell final : public Shell {
public:
    /// From now on SIGINT, SIGTERM and SIGHUP ask for a quit instead of ending the process.
    static void CatchQuitSignals();

    /// Opens only http and https addresses: the desktop would run whatever handles another scheme.
    void OpenUrl(std::string_view url) override;
    void Quit() override { _isQuitRequested = true; }
    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }

    bool IsQuitRequested() const;
    int TargetFrameRate() const { return _targetFrameRate; }

private:
    /// What a phone gives a game that does not ask for more.
    static constexpr int kDefaultFrameRate = 30;

    bool _isQuitRequested = false;
    int _targetFrameRate = kDefaultFrameRate;
};

}  // namespace platform::desktop
