#pragma once

#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// One seat shape. Its left-right mirror image about the pivot is either another shape or a turn of itself.
struct SeatDefinition {
    std::string name;
    Template seatPrefab;
    ui::Sprite blockIcon;
    /// The name of the mirror-image shape, or empty.
    std::string mirroredVersion;
    /// Degrees of yaw, for a shape without a `mirroredVersion`.
    int mirroredRotationModifier = 0;
    /// Whole cells at rotation 0.
    std::vector<Vec2i> cells;
    Vec2i pivotCell{};

    bool CanBeMirroredWithRotation() const { return mirroredVersion.empty(); }

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, name, seatPrefab, blockIcon, mirroredVersion, mirroredRotationModifier, cells, pivotCell);
    }
};

}  // namespace Corvane::Quarrow::Scripts
