#pragma once

#include <functional>
#include <memory>

#include "engine/core/Owner.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The later half of a change to the player's data, such as the goods of a purchase that an animation hands over.
/// It runs once, whoever asks first: its owner when the time has come, or `Global` before a save that would otherwise
/// keep only the first half. Copies name the same step.
class PendingStep {
public:
    /// A step that is already done.
    PendingStep() = default;

    bool IsPending() const { return _work && _work->action && _work->owner.IsAlive(); }

    /// Does nothing the second time, or once the step's owner has gone.
    void Complete() const;

private:
    friend class Global;

    struct Work {
        Owner owner;
        std::function<void()> action;
    };

    PendingStep(Owner owner, std::function<void()> action);

    std::shared_ptr<Work> _work;
};

}  // namespace Corvane::Quarrow::Scripts
