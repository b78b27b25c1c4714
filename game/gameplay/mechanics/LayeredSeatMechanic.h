/*
 * Declares the mechanic that puts a layer of another colour over a seat and reacts when the seat
 * is filled.
 */
#pragma once

#include "game/gameplay/mechanics/SeatMechanic.h"

namespace Corvane::Quarrow::Scripts {

class SeatLayerVisual;

/// A shell of another colour, which must be filled before the seat takes its own.
class LayeredSeatMechanic final : public SeatMechanic {
public:
    // The default value matters: the table of kinds in SeatMechanic.cpp makes each mechanic
    // without arguments, and the payload then overwrites the colour.
    explicit LayeredSeatMechanic(int layerdSeatColorID = 0) : layerdSeatColorID(layerdSeatColorID) {}

    // The shell's colour, not the seat's own. Fields lists it, so it is kept in the payload.
    int layerdSeatColorID;

    void SetSeatLayerVisual(Ref<SeatLayerVisual> visual) { _seatLayerVisual = visual; }

    void Fields(FieldTable& table) override;
    int GetID() const override { return 1; }
    int GetPriority() const override { return 1; }
    std::string GetDescription() const override { return "Layered"; }
    Info GetInfo() const override { return {"Layered Block", "Will pop its upper layer upon dropping!"}; }

    void OnSeatFullFill() override;

    void ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const override;
    void RefreshOverlay(SeatMechanicVisual& visual) const override;
    void HideOverlay(SeatMechanicVisual& visual) const override;

private:
    Ref<SeatLayerVisual> _seatLayerVisual;
};

}  // namespace Corvane::Quarrow::Scripts
