#pragma once

namespace app {

/// Declares what the SDK's debug console lists, and registers the templates of the console and the ad unit panel.
void RegisterSdkConsole();

}  // namespace app
