/*
 * Opens web pages for the game and gathers quit requests, from Quit() and from signals, for the
 * caller to read with IsQuitRequested().
 */
#include "platform/desktop/DesktopShell.h"

#include <atomic>
#include <csignal>

#include <SDL.h>

#include "engine/core/Log.h"

namespace platform::desktop {
namespace {

// A signal is sent to the process, not to a run.
std::atomic<bool> wasSignalled;

}  // namespace

void DesktopShell::CatchQuitSignals() {
    // The handler only sets an atomic flag, since little else is allowed inside one.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { wasSignalled = true; });
    // Writing to a closed pipe or socket then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void DesktopShell::OpenUrl(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not a web page: {}", url);
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("The browser could not open {}: {}", url, SDL_GetError());
    }
}

bool DesktopShell::IsQuitRequested() const {
    return _isQuitRequested || wasSignalled;
}

}  // namespace platform::desktop
