#pragma once

#include <filesystem>

namespace contentgen::sounds {

/// Writes every sound effect into `folder`, one WAV file each.
void WriteEffects(const std::filesystem::path& folder, unsigned seed);

}  // namespace contentgen::sounds
