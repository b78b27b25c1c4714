#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// The whole file; none when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Makes an empty file that only its owner may read or write, unless something of that name is there already; the file
/// has that mode from its first moment, and an opening that follows keeps it. Where it cannot be made, that opening
/// fails and tells why.
void CreateOwnerOnly(const std::filesystem::path& file);

/// Makes the file's folder and writes through a temporary file, so that a failure keeps the old content.
/// Throws `std::filesystem::filesystem_error`.
void Write(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine::files
