#pragma once

#include <string>

#include "platform/Store.h"
#include "sdk/core/services/IGlobalService.h"
#include "telemetry/attribution/CampaignType.h"

namespace Kivra {

/// Install attribution: which campaign brought this player, and what the player is worth to it.
class IAdjustService : public IGlobalService<IAdjustService> {
public:
    virtual void TrackEvent(std::string_view adjustToken) = 0;
    virtual void TrackEventIap(const platform::Purchase& purchase) = 0;

    /// Both are empty until the attribution service has answered with one.
    virtual std::string GetCampaign() const = 0;
    virtual std::string GetAdid() const = 0;

    virtual ECampaignType GetCampaignType() const = 0;
};

}  // namespace Kivra
