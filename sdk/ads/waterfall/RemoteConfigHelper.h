/*
 * Names the remote configuration keys of the waterfall code and turns the configured default,
 * which arrives as text, into a waterfall type.
 */
#pragma once

#include "sdk/ads/waterfall/WaterfallType.h"
#include "telemetry/firebase/RemoteConfigUtility.h"

namespace Kivra::Advertisement::Max::RemoteConfigHelper {

inline constexpr std::string_view MAX_SEGMENT_PERMISSION_KEY = "max_segment_permission";
inline constexpr std::string_view AD_UNIT_FLOOR_TABLE_KEY = "ad_unit_floor_table";
inline constexpr std::string_view DEFAULT_WATERFALL_TYPE_KEY = "default_waterfall_type";

/// The waterfall of a player for whom no ad has loaded yet.
inline EWaterfallType GetDefaultWaterFallType() {
    const std::string value = RemoteConfigUtility::GetRemoteConfigData(DEFAULT_WATERFALL_TYPE_KEY, "-1");
    if (value == "0") return EWaterfallType::Default;
    // The fallback "-1" ends as None, and so does any text other than "0" and "1".
    return value == "1" ? EWaterfallType::Default1 : EWaterfallType::None;
}

}  // namespace Kivra::Advertisement::Max::RemoteConfigHelper
