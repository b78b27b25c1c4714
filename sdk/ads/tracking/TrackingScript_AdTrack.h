#pragma once

#include "sdk/ads/AdFormat.h"
#include "telemetry/firebase/IFirebaseTracking.h"

namespace Kivra {

enum class EAdPlatform { Applovin, Admob };

// NOLINTBEGIN(readability-identifier-naming): the reporting schema fixes these names.

/// The event "ad_track": one step in the life of a full-screen ad. Texts that are empty and numbers that are not
/// positive are left out.
class TrackingScript_AdTrack final : public TrackingScriptBase {
public:
    static constexpr std::string_view EVENT_NAME = "ad_track";

    enum class ACTION_NAME {
        opportunity,
        request,
        load_fail,
        sdk_success,
        load_success,
        show,
        show_fail,
        show_success,
        show_end,
        click,
    };

    TrackingScript_AdTrack(ACTION_NAME action, EAdFormat format) : action_name(action), ad_format(format) {}

    ACTION_NAME action_name;
    EAdFormat ad_format;
    EAdPlatform ad_platform = EAdPlatform::Applovin;
    std::string ad_unit_id;
    std::string ad_network;
    std::string placement;
    std::string opportunity_id;
    std::string network_error_info;
    std::string mediation_error_info;
    /// Dollars for one impression.
    double value = 0;
    double bid_price = 0;
    std::string waterfall_name;
    std::vector<Parameter> additional_info;

    TrackingScript_AdTrack& AddBidPrice(double bidPrice);
    TrackingScript_AdTrack& AddWaterfallName(std::string name);
    /// A key that is already there is an error, and gets the new value.
    TrackingScript_AdTrack& AddAdditionalInfo(const std::string& key, std::string text);
    TrackingScript_AdTrack& AddAdInfo(EAdFormat format, std::string adUnitId, std::string adPlacement,
                                      EAdPlatform platform, std::string network);

    std::string EventName() const override { return std::string(EVENT_NAME); }
    std::vector<Parameter> Parameters() const override;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace Kivra
