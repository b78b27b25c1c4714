/*
 * Appends lines to a file and moves it aside when full. Open reads the starting size and Append
 * keeps count from there.
 */
#include "platform/desktop/standins/Journal.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/Prelude.h"

namespace platform::desktop {

Journal::Journal(std::filesystem::path file, std::uintmax_t maxBytes) : _file(std::move(file)), _maxBytes(maxBytes) {
    Open();
}

void Journal::Append(std::string_view line) {
    // With a limit of 100 and 60 bytes written, 39 characters and their newline still fit, but 40
    // rotate. An empty file takes a line of any length.
    if (_bytes > 0 && _bytes + line.size() >= _maxBytes) Rotate();
    _stream << line << '\n' << std::flush;
    _bytes += line.size() + 1;
}

void Journal::Open() {
    files::KeepOwnerOnly(_file);
    _stream = std::ofstream(_file, std::ios::app);
    if (!_stream) Log::Warning("{} cannot be written", _file.filename().string());
    std::error_code error;
    const std::uintmax_t size = file_size(_file, error);
    _bytes = error ? 0 : size;
}

void Journal::Rotate() {
    _stream.close();
    std::error_code ignored;
    // If the rename fails, Open goes on appending to the same file.
    rename(_file, std::filesystem::path(_file).replace_extension(".1" + _file.extension().string()), ignored);
    Open();
}

}  // namespace platform::desktop
