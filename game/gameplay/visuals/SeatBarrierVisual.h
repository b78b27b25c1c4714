#pragma once

#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {

class BarrierSeatMechanic;
class Seat;

/// Holds a seat's fences: one child for each point of its barrier mechanic.
class SeatBarrierVisual final : public SeatOverlay {
public:
    void Init(const Seat& seat, const BarrierSeatMechanic& barrierMechanic);
    void CleanUp();

private:
    void DestroyPieces();
};

}  // namespace Corvane::Quarrow::Scripts
