#pragma once

#include "platform/AttributionService.h"

namespace platform::desktop {

/// Answers with the "attribution" values of `services.json`. An event succeeds unless it has no token or the service
/// has not been started.
class AttributionStandIn final : public AttributionService {
public:
    void Start(const AttributionConfig& config) override;
    Future<std::string> GetAdid() override;
    Future<std::optional<Attribution>> GetAttribution() override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& adRevenue) override;

private:
    bool _isStarted = false;
};

}  // namespace platform::desktop
