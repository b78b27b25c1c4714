#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace platform::desktop {

/// A file of lines that grows across runs. When it is full it replaces the one older file, "<name>.1.<extension>".
class Journal {
public:
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{4} << 20;

    explicit Journal(std::filesystem::path file, std::uintmax_t maxBytes = kMaxBytes);

    /// The line can be read by others as soon as this returns.
    void Append(std::string_view line);

private:
    void Open();
    void Rotate();

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    std::uintmax_t _bytes = 0;
    std::ofstream _stream;
};

}  // namespace platform::desktop
