/*
 * Reads the seat's shape as an index into the database, whose definition decides between a turn
 * and another shape.
 */
#include "tools/SeatMirror.h"

#include "engine/core/Strings.h"

namespace Corvane::Quarrow::Scripts {

int WrapDegrees(int degrees) {
    // `%` keeps the sign of its left side: -90 stays -90 and becomes 270, while 90 becomes 450 and
    // then 90 again.
    return (degrees % 360 + 360) % 360;
}

void MirrorSeatShape(SeatData& seat, const Database& database) {
    const std::optional<int> index = strings::ParseInt(seat.shapeID);
    if (!index || *index < 0 || *index >= std::ssize(database.seatDefinitions)) return;

    const SeatDefinition& shape = database.seatDefinitions[*index];
    if (shape.CanBeMirroredWithRotation()) {
        seat.rotation = WrapDegrees(WrapDegrees(seat.rotation) + shape.mirroredRotationModifier);
    } else {
        seat.shapeID = database.FindShapeId(shape.mirroredVersion).value_or(seat.shapeID);
    }
}

}  // namespace Corvane::Quarrow::Scripts
