#pragma once

#include "engine/core/Event.h"
#include "game/gameplay/mechanics/SeatMechanic.h"

namespace Corvane::Quarrow::Scripts {

/// A bomb that counts down from the first move, and loses the level unless its seat has left by then. Neither a pause
/// nor a freeze stops it.
class TimeBombMechanic final : public SeatMechanic {
public:
    explicit TimeBombMechanic(float bombTime = 0) : bombTime(bombTime) {}

    /// The seconds left.
    float bombTime;

    /// Raised whenever any seat's bomb goes off.
    static Event<>& BombDetonated();

    float GetRemainingTime() const { return bombTime; }

    void Fields(FieldTable& table) override;
    int GetID() const override { return 4; }
    int GetPriority() const override { return 4; }
    std::string GetDescription() const override { return std::to_string(RoundToInt(bombTime)); }
    Info GetInfo() const override { return {"Time Bomb", "Explodes after a certain amount of time"}; }

    void Initialize() override;

    void ShowOverlay(SeatMechanicVisual& visual, int boardRotationY) const override;
    void RefreshOverlay(SeatMechanicVisual& visual) const override;
    void HideOverlay(SeatMechanicVisual& visual) const override;

private:
    void OnSecondPassed();
};

}  // namespace Corvane::Quarrow::Scripts
