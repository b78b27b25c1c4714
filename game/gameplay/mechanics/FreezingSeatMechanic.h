#pragma once

#include "game/gameplay/mechanics/SeatMechanic.h"

namespace Corvane::Quarrow::Scripts {

/// Ice that keeps its seat from being picked up until enough other seats have left the board.
class FreezingSeatMechanic final : public SeatMechanic {
public:
    explicit FreezingSeatMechanic(int freezingStep = 0) : freezingStep(freezingStep) {}

    /// The seats that must still leave.
    int freezingStep;

    void Fields(FieldTable& table) override;
    int GetID() const override { return 2; }
    int GetPriority() const override { return 2; }
    std::string GetDescription() const override { return std::to_string(freezingStep); }
    Info GetInfo() const override { return {"Freezing Block", "Remove required blocks to break the ice"}; }

    void Initialize() override;
    bool CanBeSelected() override;
    bool BoosterDestroy(int affectValue) override;
    bool IsSpent() const override { return freezingStep <= 0; }

    void ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const override;
    void RefreshOverlay(SeatMechanicVisual& visual) const override;
    void HideOverlay(SeatMechanicVisual& visual) const override;

private:
    void MeltTo(int step);
};

}  // namespace Corvane::Quarrow::Scripts
