#include "engine/core/Files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void KeepOwnerOnly(const fs::path& file) {
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    // Made with its mode in the same call: whoever opens a file in the moment before a later narrowing keeps it
    // open, and reads all that is written to it afterwards.
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (made >= 0) close(made);
    if (made >= 0 || errno != EEXIST) return;

    // One found wider was most likely restored from a copy that lost the modes. The look comes first, since closing
    // a descriptor drops the locks that the process holds on the file.
    const auto isWider = [](const struct stat& status) {
        return S_ISREG(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & ALLPERMS & ~kOwnerOnly) != 0;
    };
    struct stat status{};
    if (lstat(file.c_str(), &status) != 0 || !isWider(status)) return;
    const int found = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (found < 0) return;
    if (fstat(found, &status) == 0 && isWider(status)) fchmod(found, status.st_mode & kOwnerOnly);
    close(found);
}

void Write(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path temporary = fs::path(file) += ".tmp";
    std::ofstream stream(temporary, std::ios::binary);
    stream << bytes;
    stream.close();

    std::error_code error;
    if (stream) {
        fs::rename(temporary, file, error);
    } else {
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (!error) return;
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw fs::filesystem_error("cannot write", file, error);
}

}  // namespace engine::files
