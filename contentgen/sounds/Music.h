#pragma once

#include <filesystem>

namespace contentgen::sounds {

/// Writes the background music: sixteen easy-going bars that lead back into themselves.
void WriteMusic(const std::filesystem::path& file, unsigned seed);

}  // namespace contentgen::sounds
