#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/Prelude.h"
#include "engine/core/Math.h"

namespace app {

/// What the game was started with.
struct Options {
    /// Empty for the default folder.
    std::filesystem::path dataDir;
    /// Searched before the built-in resources, unless empty.
    std::filesystem::path resources;
    std::optional<Vec2i> size;
    /// The address of the game server; empty keeps the save local.
    std::string server;
    /// Attaches the keyboard.
    bool dev = false;
};

}  // namespace app
