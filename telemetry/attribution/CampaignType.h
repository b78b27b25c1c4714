#pragma once

#include <string_view>

namespace Kivra {

enum class ECampaignType { None, Ads, Blended, Iap, Google, Organic, Tapjoy };

/// Tells a campaign's type from the words in its name. An install without a campaign is organic.
ECampaignType ClassifyCampaign(std::string_view campaignName);

}  // namespace Kivra
