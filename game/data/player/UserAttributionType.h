#pragma once

namespace Corvane::Quarrow::Scripts {

/// The player's user segment, which picks the ad and reward tuning that applies to them.
enum class UserAttributionType { BlendedCampaign, AdsCampaign, PurchasedUsers, IAPCampaign };

}  // namespace Corvane::Quarrow::Scripts
