#pragma once

#include <vector>

#include "game/gameplay/level/SettlerData.h"

namespace Corvane::Quarrow::Scripts {

enum class ElevatorType { Normal, Tube };

/// One elevator or tube with the settlers that it releases, front first.
struct ElevatorData {
    /// Written equal to `gridPos`, and not read when a level is built.
    Vec2i position{};
    Vec2i gridPos{};
    float rotationY = 0;
    std::vector<SettlerData> settlerDataList;
    ElevatorType elevatorType = ElevatorType::Normal;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, position, gridPos, rotationY, settlerDataList, elevatorType);
    }
    bool operator==(const ElevatorData&) const = default;
};

}  // namespace Corvane::Quarrow::Scripts
