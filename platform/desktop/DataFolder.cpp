#include "platform/desktop/DataFolder.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/desktop/StartupError.h"

namespace platform::desktop {
namespace {

[[noreturn]] void FailAsUnwritable(const std::filesystem::path& path, std::error_code error) {
    throw StartupError(fmt::format("The data folder {} cannot be written: {}.", path.string(), error.message()));
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::filesystem::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

/// Others could read or replace the player's files in a folder that is not the player's own, or that every user may
/// write to: its owner, or anyone, can put a file or a link there under the name of one of the game's.
void RefuseUnlessTheUsers(const std::filesystem::path& folder) {
    struct stat status{};
    if (stat(folder.c_str(), &status) != 0) return;  // then it cannot be written either, which says why
    if (status.st_uid != geteuid()) {
        throw StartupError(fmt::format(
            "The data folder {} belongs to another user: name a folder of your own with --data-dir.", folder.string()));
    }
    if ((status.st_mode & S_IWOTH) != 0) {
        throw StartupError(
            fmt::format("The data folder {} may be written by every user: take the write bit off for "
                        "others, with chmod o-w {}, or name a folder of your own with --data-dir.",
                        folder.string(), folder.string()));
    }
}

std::filesystem::path DefaultPath() {
    if (const auto dataHome = AbsolutePathIn("XDG_DATA_HOME"); !dataHome.empty()) return dataHome / "quarrow";
    if (const auto home = AbsolutePathIn("HOME"); !home.empty()) return home / ".local/share/quarrow";
    throw StartupError("There is no home folder to keep the player's files in; name one with --data-dir.");
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path) : _path(path.empty() ? DefaultPath() : path) {
    // Only the folder itself is checked and kept from other users; the folders above it, and whatever else the game
    // writes, take the user's usual mode. The files that the game makes here are owner-only as well, should the folder
    // be opened. Nothing is written in a folder that is refused.
    const std::filesystem::path folder = _path.has_filename() ? _path : _path.parent_path();
    std::error_code error;
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), error);
    if (error) FailAsUnwritable(_path, error);
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) FailAsUnwritable(_path, LastError());
    RefuseUnlessTheUsers(folder);
    if (access(_path.c_str(), W_OK | X_OK) != 0) FailAsUnwritable(_path, LastError());
    if (path.empty()) _narrowing = KeepFromOtherUsers(folder);

    _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lock < 0) FailAsUnwritable(_path, LastError());
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw StartupError(fmt::format("Quarrow is already running on the data folder {}.", _path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

/// A folder that was there before the game made it, say by the player to hold services.json, or by an older version,
/// has the usual mode, which lets others list it.
std::optional<DataFolder::Narrowing> DataFolder::KeepFromOtherUsers(const std::filesystem::path& folder) {
    struct stat status{};
    if (stat(folder.c_str(), &status) != 0 || (status.st_mode & (S_IRWXG | S_IRWXO)) == 0) return std::nullopt;
    if (chmod(folder.c_str(), S_IRWXU) != 0) {
        return Narrowing{engine::Log::Level::Warning,
                         fmt::format("The data folder {} is open to other users, and it cannot be kept from them: {}.",
                                     folder.string(), LastError().message())};
    }
    return Narrowing{
        engine::Log::Level::Info,
        fmt::format("The data folder {} was open to other users; it is now the user's alone.", folder.string())};
}

void DataFolder::LogNarrowing() const {
    if (_narrowing) engine::Log::Write(_narrowing->level, _narrowing->message);
}

}  // namespace platform::desktop
