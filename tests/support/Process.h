#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/support/TempFolder.h"

namespace testing {

/// A program started by a test, with its output captured. If it still runs when this goes, it is ended.
class Process {
public:
    /// Variables to set; one without a value is removed.
    using Environment = std::map<std::string, std::optional<std::string>>;

    explicit Process(std::vector<std::string> command, const Environment& environment = {},
                     std::string_view input = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// A program of this build, which lies beside the tests.
    static std::string Built(std::string_view name);

    void Signal(int signal) const;
    bool HasEnded();

    /// Waits for the end. Gives the exit code, or the negated signal that ended it.
    int ExitCode();

    /// The most memory that it has had resident so far. Throws once it has ended.
    double PeakMebibytes() const;

    std::string Output() const { return _files.Read("output"); }
    std::string Errors() const { return _files.Read("errors"); }

private:
    TempFolder _files;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

/// Waits in real time for another process to make `condition` true. The limit is far above any sound run's need.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

}  // namespace testing
