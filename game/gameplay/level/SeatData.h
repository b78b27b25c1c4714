#pragma once

#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// One mechanic of a seat, as a level file holds it.
struct SeatMechanicData {
    /// The full class name, such as "Corvane.Quarrow.Scripts.PointerSeatMechanic".
    std::string type;
    /// The mechanic's own fields as compact JSON.
    std::string mechanicSerialized;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, type, mechanicSerialized); }
    bool operator==(const SeatMechanicData&) const = default;
};

/// One seat of a level.
struct SeatData {
    /// An index into `Database::seatDefinitions`, in decimal digits.
    std::string shapeID;
    /// The grid position of the pivot cell.
    Vec2i position{};
    /// Yaw in degrees: a multiple of 90 that need not lie in 0 .. 359.
    int rotation = 0;
    /// An index into the colour table; -1 on a stone seat.
    int colorID = 0;
    int uniqueID = 0;
    /// Above 0, the seat's capacity in place of its shape's.
    int overrideSettlerCount = 0;
    std::vector<SeatMechanicData> seatMechanicDatas;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, shapeID, position, rotation, colorID, uniqueID, overrideSettlerCount, seatMechanicDatas);
    }
    bool operator==(const SeatData&) const = default;
};

}  // namespace Corvane::Quarrow::Scripts
