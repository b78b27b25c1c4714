#pragma once

#include "game/gameplay/mechanics/SeatMechanic.h"

namespace Corvane::Quarrow::Scripts {

/// Takes its seat's colour away: the seat can be moved but never filled, and does not hold up the win.
class StoneSeatMechanic final : public SeatMechanic {
public:
    Info GetInfo() const override { return {"Stone Block", "Can be move but not be filled"}; }

    void Initialize() override;

    void ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const override;
    void HideOverlay(SeatMechanicVisual& visual) const override;
};

}  // namespace Corvane::Quarrow::Scripts
