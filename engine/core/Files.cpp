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

void CreateOwnerOnly(const fs::path& file) {
    // Made with its mode in the same call: whoever opens a file in the moment before a later narrowing keeps it
    // open, and reads all that is written to it afterwards.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);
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
