/*
 * Sorts a campaign by words found anywhere in its trimmed, lower-case name. The first test that
 * matches decides, so the order of the tests is part of the rule.
 */
#include "telemetry/attribution/CampaignType.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "telemetry/Prelude.h"

namespace Kivra {

ECampaignType ClassifyCampaign(std::string_view campaignName) {
    const std::string name = strings::ToLower(strings::Trim(campaignName));
    const auto mentions = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return strings::Contains(name, word); });
    };
    if (mentions({"blended", "bld", "hybrid", "diversity_blended"})) return ECampaignType::Blended;
    if (mentions({"iap", "diversity_iap"})) return ECampaignType::Iap;
    // "Diversity_GG_BR" contains "gg" and "br" and gives Ads, while "diversity_gg_us" gives
    // Google.
    if (mentions({"gg", "diversity_gg"})) return mentions({"br", "mx"}) ? ECampaignType::Ads : ECampaignType::Google;
    if (mentions({"tapjoy"})) return ECampaignType::Tapjoy;
    // A name with no known word counts as Ads.
    return name.empty() || mentions({"organic"}) ? ECampaignType::Organic : ECampaignType::Ads;
}

}  // namespace Kivra
