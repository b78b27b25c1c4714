/*
 * Makes a uniquely named folder under the system's temporary one, and reads and writes whole files
 * in it as raw bytes.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quarrow-test-XXXXXX";
    // mkdtemp replaces the Xs in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Taking the error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    const std::filesystem::path file = _path / name;
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    std::ostringstream content;
    content << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return std::move(content).str();
}

}  // namespace testing
