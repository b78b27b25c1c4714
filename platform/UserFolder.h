#pragma once

#include <filesystem>

namespace platform {

/// The folder of the user's own files. Throws `std::runtime_error` when there is none.
std::filesystem::path UserFolder();

}  // namespace platform
