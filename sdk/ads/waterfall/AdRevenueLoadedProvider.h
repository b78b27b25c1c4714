#pragma once

#include <optional>
#include <string>

#include "sdk/ads/AdFormat.h"

/// Remembers, from run to run, the eCPM of the last ad of each full-screen format that loaded.
namespace Kivra::Advertisement::Max::AdRevenueLoadedProvider {

/// Once, before the first scene loads.
void Init();

/// None until such an ad has loaded on this install.
std::optional<double> GetLastRevenueLoaded(EAdFormat format);

std::string GetDebugInfo();

}  // namespace Kivra::Advertisement::Max::AdRevenueLoadedProvider
