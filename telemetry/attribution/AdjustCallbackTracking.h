#pragma once

#include "telemetry/firebase/IFirebaseTracking.h"

namespace Kivra {

// NOLINTBEGIN(readability-identifier-naming): the reporting schema fixes these names and their spelling.

/// Tells analytics where an install came from.
class AdjustCallbackTracking : public TrackingScriptBase {
public:
    std::string traffic_source_name;
    std::string adid;
    std::string trafic_source_medium;
    std::string ad_group;

    static void TrackEventAdjustCallback(std::string sourceName, std::string adId, std::string sourceMedium,
                                         std::string adGroup) {
        AdjustCallbackTracking event;
        event.traffic_source_name = std::move(sourceName);
        event.adid = std::move(adId);
        event.trafic_source_medium = std::move(sourceMedium);
        event.ad_group = std::move(adGroup);
        event.Track();
    }

    std::string EventName() const override { return "adjust_callback_track"; }

    std::vector<Parameter> Parameters() const override {
        return {{"traffic_source_name", traffic_source_name},
                {"adid", adid},
                {"trafic_source_medium", trafic_source_medium},
                {"ad_group", ad_group}};
    }
};

/// The same event in the form of the game's own records.
class Event_ADJUST_CALLBACK final : public AdjustCallbackTracking {
public:
    enum class EVENT_NAME { adjust_callback_track };

    EVENT_NAME eventName = EVENT_NAME::adjust_callback_track;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace Kivra
