#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "game/gameplay/boosters/Booster.h"

namespace Corvane::Quarrow::Scripts {

class Elevator;

/// The wand: fills the chosen seat with settlers of its colour, from the board first and then from the elevators.
class CleanBooster final : public Booster {
public:
    using Booster::Booster;

    /// A piece of the level keys; it has nothing to do with the booster.
    static const std::string& GetBoosterCheatCode();

    void ApplyBooster(Ref<Seat> targetSeat, Ref<Settler> targetSettler, int index, Ref<IBoosterButton> button) override;
    bool RequireTarget() const override { return true; }

private:
    struct Find {
        Ref<Settler> settler;
        /// The elevator that shows the settler at its front or next place.
        Ref<Elevator> elevator;
    };

    Task DropSettlers(Ref<Seat> targetSeat);
    Find FindSuitableSettler(Color targetColor) const;
    static void PullSettler(Find find, Ref<Seat> targetSeat);
};

}  // namespace Corvane::Quarrow::Scripts
