#pragma once

#include "engine/tasks/Task.h"
#include "game/gameplay/boosters/Booster.h"

namespace Corvane::Quarrow::Scripts {

/// Stops the level's countdown for a while. Using it again meanwhile costs nothing and does nothing.
class FreezeBooster final : public Booster {
public:
    using Booster::Booster;

    void ApplyBooster(Ref<Seat> targetSeat, Ref<Settler> targetSettler, int index, Ref<IBoosterButton> button) override;
    void ResetBooster() override;

private:
    Task ResumeTimerAsync();
    void ShowClock() const;
    void ShowTimeLeft(float fraction) const;

    bool _isActive = false;
};

}  // namespace Corvane::Quarrow::Scripts
