#pragma once

#include "game/gameplay/mechanics/SeatMechanic.h"

namespace Corvane::Quarrow::Scripts {

/// A shell of another colour, which must be filled before the seat takes its own.
class LayeredSeatMechanic final : public SeatMechanic {
public:
    explicit LayeredSeatMechanic(int layerdSeatColorID = 0) : layerdSeatColorID(layerdSeatColorID) {}

    int layerdSeatColorID;

    void Fields(FieldTable& table) override;
    int GetID() const override { return 1; }
    int GetPriority() const override { return 1; }
    std::string GetDescription() const override { return "Layered"; }
    Info GetInfo() const override { return {"Layered Block", "Will pop its upper layer upon dropping!"}; }

    void OnSeatFullFill() override;

    void ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const override;
    void RefreshOverlay(SeatMechanicVisual& visual) const override;
    void HideOverlay(SeatMechanicVisual& visual) const override;
};

}  // namespace Corvane::Quarrow::Scripts
