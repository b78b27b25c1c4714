#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace platform::desktop {

/// The folder of the player's files, which one copy of the game holds at a time.
class DataFolder {
public:
    /// Makes the folder if need be, for the user alone, and locks it; an empty path is "quarrow" in the XDG data
    /// folder. That one is also kept from other users when it was there before with a wider mode. A folder named by
    /// the user is left as they made it. Throws `StartupError`, and leaves the folder as it was, when it belongs to
    /// another user, every user may write to it, or it is unwritable; also when it is in use.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::filesystem::path PrefsFile() const { return _path / "prefs.db"; }
    std::filesystem::path LogFile() const { return _path / "quarrow.log"; }
    std::filesystem::path JournalFile() const { return _path / "journal.jsonl"; }
    std::filesystem::path ServicesFile() const { return _path / "services.json"; }
    const std::filesystem::path& Path() const { return _path; }

    /// Says in the log what keeping an earlier folder from other users did, if anything. The log is kept in the
    /// folder, so this can only be said once it is open.
    void LogNarrowing() const;

private:
    struct Narrowing {
        engine::Log::Level level;
        std::string message;
    };

    static std::optional<Narrowing> KeepFromOtherUsers(const std::filesystem::path& folder);

    std::filesystem::path _path;
    std::optional<Narrowing> _narrowing;
    int _lock = -1;
};

}  // namespace platform::desktop
