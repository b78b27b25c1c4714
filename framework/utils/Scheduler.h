#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "framework/Prelude.h"

/// Delayed and repeated calls on the frame loop. An action never runs inside the call that schedules it, nor after its
/// owner has gone, and the returned task cancels it. Delays count in whole milliseconds.
namespace Norviks::Runtime::Utils::Scheduler {

Task SetTimeout(Owner owner, std::function<void()> action, float seconds, bool ignoreTimeScale = false);

/// The first run comes one delay after the call. An action that throws is not run again.
Task SetInterval(Owner owner, std::function<void()> action, float seconds, bool ignoreTimeScale = false);

}  // namespace Norviks::Runtime::Utils::Scheduler
