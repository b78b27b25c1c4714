#pragma once

#include <vector>

#include "platform/AttributionService.h"
#include "telemetry/attribution/EventWithStatus.h"
#include "telemetry/attribution/IAdjustService.h"

namespace Kivra::Adjust {

namespace AdjustConst {
inline constexpr std::string_view DEBUG_TAG = "Adjust";
}

/// Starts the attribution service and remembers what it reports. It sends nothing for a player who cheats, and an
/// empty answer never clears a value that it already holds.
class KivraAdjust final : public Component, public IAdjustService, public IAdjustEventCallbackListProvider {
public:
    static bool IsForceSandboxMode();
    /// Flips the developer's switch and quits, since the environment is chosen at the start.
    static void SwitchSandboxMode();

    void TrackEvent(std::string_view adjustToken) override;
    void TrackEventIap(const platform::Purchase& purchase) override;
    void TrackAdRevenue(const platform::AdRevenue& adRevenue);

    std::string GetCampaign() const override { return _campaignName; }
    std::string GetAdid() const override { return _adjustId; }
    ECampaignType GetCampaignType() const override { return ClassifyCampaign(_campaignName); }
    std::span<const EventWithStatus> CallbackEventList() const override { return _eventWithStatusList; }

    const std::string& CampaignName() const { return _campaignName; }
    const std::string& AdjustId() const { return _adjustId; }
    const std::string& AppToken() const { return _appToken; }
    platform::AttributionEnvironment Environment() const { return _environment; }

private:
    void Awake() override;
    void Start() override;

    Task RequestAdId();
    Task RequestAttribution();
    void AttributionChangedDelegate(const platform::Attribution& attribution);
    void OnGetAttribution(const std::optional<platform::Attribution>& attribution);
    void RecordOutcome(const platform::AttributionEventOutcome& outcome, bool isSuccess);

    std::string _appToken;
    platform::AttributionEnvironment _environment = platform::AttributionEnvironment::Sandbox;
    std::vector<EventWithStatus> _eventWithStatusList;
    std::string _campaignName;
    std::string _adjustId;
};

}  // namespace Kivra::Adjust
