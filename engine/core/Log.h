#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The application log. It belongs to the process, not to a run, so it also covers start-up and shut-down.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Sends every later line to a rotated file as well, which only the user may read. Throws when it cannot be opened.
void OpenFile(const std::filesystem::path& file);
void CloseFile();

/// Lets one observer (a test) see every line; an empty function removes it.
void SetObserver(std::function<void(Level, std::string_view)> observer);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
