/*
 * Looks up read-only resources by relative name across an ordered list of folders. `Find` checks
 * the name and picks the file, `Read` loads it, and `Require` turns a missing one into an
 * exception. Until `SetFolders` is called the list is empty and nothing is found.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> searchFolders;

// Joining a folder with a rooted path can discard the folder, and ".." climbs out of it. Any ".."
// segment is refused, even in "a/../b", which would stay inside.
bool StaysInsideFolder(std::string_view name) {
    const fs::path path(name);
    return name.find('\0') == std::string_view::npos && !path.has_root_path() &&
           std::ranges::none_of(path, [](const fs::path& segment) { return segment == ".."; });
}

}  // namespace

void SetFolders(std::vector<fs::path> folders) {
    searchFolders = std::move(folders);
}

const std::vector<fs::path>& Folders() {
    return searchFolders;
}

std::optional<fs::path> Find(std::string_view name) {
    if (!StaysInsideFolder(name)) return std::nullopt;
    for (const fs::path& folder : searchFolders) {
        std::error_code error;
        // The first folder holding the name wins, so earlier folders override later ones.
        if (fs::path file = folder / name; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view name) {
    const std::optional<fs::path> file = Find(name);
    return file ? files::Read(*file) : std::nullopt;
}

std::string Require(std::string_view name) {
    std::optional<std::string> bytes = Read(name);
    if (!bytes) throw std::runtime_error(fmt::format("The resource '{}' is missing.", name));
    return std::move(*bytes);
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInsideFolder(folder)) return {};
    // Merges a name found in several folders into one entry and sorts the result.
    std::set<std::string> names;
    for (const fs::path& root : searchFolders) {
        std::error_code error;
        // With `error` passed, a root lacking this folder yields an empty loop instead of
        // throwing.
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, error)) {
            if (entry.is_regular_file(error)) names.insert((folder / entry.path().filename()).generic_string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine::Resources
