/*
 * Starts a program with its standard streams bound to files in a temporary folder, and polls for
 * its end. HasEnded collects the ended child once and keeps the result in _exitCode; from then on
 * Signal sends nothing, since the system may give the process id to another program.
 */
#include "tests/support/Process.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {
namespace {

constexpr std::chrono::minutes kLongestWait{3};
constexpr std::chrono::milliseconds kPollInterval{20};

std::vector<std::string> InheritedWith(const Process::Environment& changes) {
    std::vector<std::string> entries;
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string entry = *inherited;
        // A changed variable loses its inherited entry here, so that one with a value appears once
        // below and one without a value not at all.
        if (!changes.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (value) entries.push_back(name + "=" + *value);
    }
    return entries;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are in use.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(std::vector<std::string> command, const Environment& environment, std::string_view input) {
    _files.Write("input", input);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    const auto attach = [&](int stream, const char* file, int mode) {
        posix_spawn_file_actions_addopen(&streams, stream, (_files.Path() / file).c_str(), mode, S_IRUSR | S_IWUSR);
    };
    attach(STDIN_FILENO, "input", O_RDONLY);
    attach(STDOUT_FILENO, "output", O_WRONLY | O_CREAT);
    attach(STDERR_FILENO, "errors", O_WRONLY | O_CREAT);

    std::vector<std::string> variables = InheritedWith(environment);
    // Both pointer lists are temporaries that last until the call returns. Failure comes back as
    // the result, not in errno.
    const int error = posix_spawnp(&_id, command.front().c_str(), &streams, nullptr, NullTerminated(command).data(),
                                   NullTerminated(variables).data());
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
    Signal(SIGTERM);  // so that it can clear up after itself
    ExitCode();
}

std::string Process::Built(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

void Process::Signal(int signal) const {
    if (!_exitCode) kill(_id, signal);
}

bool Process::HasEnded() {
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives -9.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return _exitCode.has_value();
}

// After each vain wait of three minutes the program is killed, so one that ignores SIGTERM cannot
// hold up the destructor for good.
int Process::ExitCode() {
    while (!Eventually([this] { return HasEnded(); })) Signal(SIGKILL);
    return *_exitCode;
}

double Process::PeakMebibytes() const {
    std::ifstream status("/proc/" + std::to_string(_id) + "/status");
    for (std::string word; status >> word;) {
        // The kernel reports this peak in units of 1024 bytes, so 2048 becomes 2. An ended program
        // has no such line, and the loop runs out.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("The program has ended: " + Errors());
}

// The condition is checked before the deadline, so it runs at least once.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

}  // namespace testing
