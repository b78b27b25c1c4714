#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Tags an object with the grid position of a ground cell.
class GridBlock final : public Component {
public:
    Vec2i position{};

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, position); }
};

/// Tags an object with the grid position of a hole.
class GridObstable final : public Component {
public:
    Vec2i position{};

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, position); }
};

}  // namespace Corvane::Quarrow::Scripts
