#pragma once

#include "game/gameplay/boosters/Booster.h"

namespace Corvane::Quarrow::Scripts {

/// Sends the chosen settler into the closest seat that has room for it.
class HammerBooster final : public Booster {
public:
    using Booster::Booster;

    void ApplyBooster(Ref<Seat> targetSeat, Ref<Settler> targetSettler, int index, Ref<IBoosterButton> button) override;
    BoosterTargetType TargetType() const override { return BoosterTargetType::Settler; }
    bool RequireTarget() const override { return true; }
};

}  // namespace Corvane::Quarrow::Scripts
