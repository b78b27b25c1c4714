#pragma once

#include "engine/tasks/Task.h"
#include "sdk/core/Prelude.h"

/// The two steps that bring remote values in. Each logs its outcome, and ends whatever that is.
namespace Kivra::FirebaseModule {

/// Always asks the server.
Task FetchRemoteValues();
Task ActivateRemoteValues();

}  // namespace Kivra::FirebaseModule
