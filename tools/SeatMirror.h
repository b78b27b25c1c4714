#pragma once

#include "game/data/Database.h"

namespace Corvane::Quarrow::Scripts {

/// Into 0 .. 359.
int WrapDegrees(int degrees);

/// Gives the seat its shape's mirror image, which is either another shape or a further turn of the same one. A seat
/// whose `shapeID` names no shape stays as it is.
void MirrorSeatShape(SeatData& seat, const Database& database);

}  // namespace Corvane::Quarrow::Scripts
