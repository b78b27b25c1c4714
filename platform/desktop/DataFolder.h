#pragma once

#include <filesystem>

namespace platform::desktop {

/// The folder of the player's files, which one copy of the game holds at a time.
class DataFolder {
public:
    /// Makes the folder if need be, for the user alone, and locks it; an empty path is "quarrow" in the XDG data
    /// folder. Throws `StartupError` when it is unwritable or in use.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::filesystem::path PrefsFile() const { return _path / "prefs.db"; }
    std::filesystem::path LogFile() const { return _path / "quarrow.log"; }
    std::filesystem::path JournalFile() const { return _path / "journal.jsonl"; }
    std::filesystem::path ServicesFile() const { return _path / "services.json"; }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace platform::desktop
