#pragma once

#include <string>

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Where an obstacle that gives way to one colour stands, and which colour that is.
struct ColorObstacleData {
    Vec2i coordinates{};
    std::string colorID;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, coordinates, colorID); }
};

}  // namespace Corvane::Quarrow::Scripts
