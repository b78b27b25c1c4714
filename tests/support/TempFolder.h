#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing {

/// A new empty folder that goes, with all it holds, when this does.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file below the folder, making the folders on its way.
    void Write(const std::filesystem::path& name, std::string_view content) const;

    /// Empty for a missing file.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

}  // namespace testing
