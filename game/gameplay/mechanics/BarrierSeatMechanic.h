#pragma once

#include <vector>

#include "game/gameplay/mechanics/SeatMechanic.h"

namespace Corvane::Quarrow::Scripts {

/// Fences along some edges of its seat, through which no settler can enter.
class BarrierSeatMechanic final : public SeatMechanic {
public:
    /// One fence, in the seat's local space.
    struct BarrierPoint {
        Vec3 localPosition;
        Vec3 localEuler;

        void Fields(FieldTable& table) { ENGINE_FIELDS(table, localPosition, localEuler); }
    };

    std::vector<BarrierPoint> barrierPoints;

    void Fields(FieldTable& table) override;
    int GetID() const override { return 9001; }
    std::string GetDescription() const override {
        return "Spawns local-space barriers at configured positions/rotations.";
    }

    void ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const override;
    void HideOverlay(SeatMechanicVisual& visual) const override;
};

}  // namespace Corvane::Quarrow::Scripts
