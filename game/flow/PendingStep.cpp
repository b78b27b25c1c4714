/*
 * Runs a stored action at most once, with the state shared between copies.
 */
#include "game/flow/PendingStep.h"

#include <utility>

#include "engine/core/Guard.h"

namespace Corvane::Quarrow::Scripts {

PendingStep::PendingStep(Owner owner, std::function<void()> action)
    : _work(std::make_shared<Work>(Work{owner, std::move(action)})) {}

void PendingStep::Complete() const {
    // The action is taken out before it runs, so a call from inside it finds nothing pending.
    if (IsPending()) Guarded("a pending step", std::exchange(_work->action, nullptr));
}

}  // namespace Corvane::Quarrow::Scripts
