/*
 * Fills in an "ad_track" event and turns it into the parameters that are sent. The `Add` methods
 * store values in the fields and return the same event, so that calls can be chained. `Parameters`
 * reads those fields, adds the state of the connection and appends the additional info.
 */
#include "sdk/ads/tracking/TrackingScript_AdTrack.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "platform/Device.h"

namespace Kivra {

TrackingScript_AdTrack& TrackingScript_AdTrack::AddBidPrice(double bidPrice) {
    bid_price = bidPrice;
    return *this;
}

TrackingScript_AdTrack& TrackingScript_AdTrack::AddWaterfallName(std::string name) {
    waterfall_name = std::move(name);
    return *this;
}

TrackingScript_AdTrack& TrackingScript_AdTrack::AddAdditionalInfo(const std::string& key, std::string text) {
    // Replacing the value in place keeps one entry for each key added here, in the order of first
    // use: a, b and a again leaves a, with its new text, before b.
    const auto existing = std::ranges::find(additional_info, key, &Parameter::name);
    if (existing == additional_info.end()) {
        additional_info.push_back({key, std::move(text)});
    } else {
        Debugger::LogError("Additional info already contains key: " + key);
        existing->value = std::move(text);
    }
    return *this;
}

TrackingScript_AdTrack& TrackingScript_AdTrack::AddAdInfo(EAdFormat format, std::string adUnitId,
                                                          std::string adPlacement, EAdPlatform platform,
                                                          std::string network) {
    // Replaces the format that the constructor was given.
    ad_format = format;
    ad_unit_id = std::move(adUnitId);
    placement = std::move(adPlacement);
    ad_platform = platform;
    ad_network = std::move(network);
    return *this;
}

std::vector<Parameter> TrackingScript_AdTrack::Parameters() const {
    std::vector<Parameter> parameters;
    const auto addText = [&](const char* name, std::string_view text) {
        if (!text.empty()) parameters.push_back({name, std::string(text)});
    };
    const auto addNumber = [&](const char* name, double number) {
        // A price of 0 is also the default, so a real 0 cannot be told from one that was never
        // set.
        if (number > 0) parameters.push_back({name, number});
    };
    // Read when the parameters are built, not when the event is created.
    const bool isOnline = platform::Device::Get().Reachability() != platform::NetworkReachability::NotReachable;

    addText("action_name", EnumName(action_name));
    addText("ad_format", EAdFormatExtension::ToTrackingString(ad_format));
    // An event without this parameter therefore means `Applovin`.
    if (ad_platform != EAdPlatform::Applovin) addText("ad_platform", EnumName(ad_platform));
    addText("ad_unit_id", ad_unit_id);
    addText("ad_network", ad_network);
    addText("placement", placement);
    addText("opportunity_id", opportunity_id);
    addText("network_error_info", network_error_info);
    addText("mediation_error_info", mediation_error_info);
    // Sent as text because `addNumber` would drop the 0 that marks an offline player.
    addText("status_internet", isOnline ? "1" : "0");
    addNumber("value", value);
    addNumber("bid_price", bid_price);
    addText("waterfall_name", waterfall_name);
    // These entries bypass the two filters, so an empty text is sent here, and a key that equals a
    // name above appears twice.
    parameters.insert(parameters.end(), additional_info.begin(), additional_info.end());
    return parameters;
}

}  // namespace Kivra
