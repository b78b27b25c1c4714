#pragma once

namespace app {

/// The SDK's steps before the first scene loads.
void PrepareSdk();

/// The loading scene's objects for graphics quality, analytics, attribution, ads and reminders. All last for the run.
void AddSdkObjects();

}  // namespace app
