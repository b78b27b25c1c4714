#pragma once

#include "platform/desktop/DataFolder.h"

/// The services that are the same under a window and under the driver. The host adds its own clock, device and shell.
namespace platform::desktop {

/// Installs the application's description, the preference store, web requests and the stand-ins for this run.
/// Throws `StartupError` when the folder's files cannot be used.
void InstallServices(const DataFolder& folder, bool allowNetwork);

/// Runs one frame of the engine, after the replies and answers that are due and before the store's commit.
void RunFrameWithServices(float realSeconds);

}  // namespace platform::desktop
