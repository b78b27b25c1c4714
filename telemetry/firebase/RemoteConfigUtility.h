#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "sdk/core/Prelude.h"

/// Remote configuration for SDK code. Without a registered service each read or wait logs an error and goes on.
namespace Kivra::RemoteConfigUtility {

bool Exist();

std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue);

/// Ends when the data has been fetched, looking once a second, or gives up after 20 s of real time.
Task WaitForRemoteConfig();

}  // namespace Kivra::RemoteConfigUtility
