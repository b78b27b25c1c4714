#pragma once

#include "game/gameplay/mechanics/SeatMechanic.h"

namespace Corvane::Quarrow::Scripts {

/// Lets its seat move along one world axis only.
class PointerSeatMechanic final : public SeatMechanic {
public:
    enum class LockedAxis { X, Z };

    explicit PointerSeatMechanic(LockedAxis lockedAxis = LockedAxis::X) : lockedAxis(lockedAxis) {}

    /// The axis along which the seat may move.
    LockedAxis lockedAxis;

    void Fields(FieldTable& table) override;
    int GetID() const override { return 0; }
    std::string GetDescription() const override { return lockedAxis == LockedAxis::X ? "Pointer ↔" : "Pointer ↕"; }
    Info GetInfo() const override { return {"Pointer Block", "Move only in its indicated direction!"}; }

    Vec3 ProcessVelocity(Vec3 velocity) const override;

    void ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const override;
    void HideOverlay(SeatMechanicVisual& visual) const override;
};

}  // namespace Corvane::Quarrow::Scripts
