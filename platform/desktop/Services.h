#pragma once

#include "platform/desktop/DataFolder.h"

/// The services that are the same under a window and under the driver. The host adds its own clock, device and shell.
namespace platform::desktop {

/// Installs the application's description, the preference store, web requests and the stand-ins for this run.
/// Throws `StartupError` when the folder's files cannot be used.
void InstallServices(const DataFolder& folder, bool allowNetwork);

/// Delivers the replies and answers that are due. It runs at the start of every frame.
void PollServices(double realSeconds);

}  // namespace platform::desktop
