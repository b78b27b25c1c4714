#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform::desktop {

/// Discards standard error while it lives. Graphics and sound drivers fill it with their search for a device, when
/// the game has one clear line to say about the outcome.
class QuietTerminal {
public:
    QuietTerminal() : _standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (_standardError < 0) return;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~QuietTerminal() {
        dup2(_standardError, STDERR_FILENO);
        close(_standardError);
    }

    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    int _standardError;
};

}  // namespace platform::desktop
