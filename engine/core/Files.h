#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// The whole file; none when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Readies a file that only its owner may read or write, for an opening that follows: makes it empty with that mode
/// from its first moment, unless something of that name is there already, and narrows one of the user's own that was
/// found wider, keeping what it holds. A name that leads elsewhere is not followed for that. Where the file cannot be
/// made, the opening fails and tells why.
void KeepOwnerOnly(const std::filesystem::path& file);

/// Makes the file's folder and writes through a temporary file, so that a failure keeps the old content.
/// Throws `std::filesystem::filesystem_error`.
void Write(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine::files
