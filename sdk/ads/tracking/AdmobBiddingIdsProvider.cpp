/*
 * Turns a remote configuration text into a list of ad unit ids, which `ContainsId` searches.
 */
#include "sdk/ads/tracking/AdmobBiddingIdsProvider.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "telemetry/firebase/IRemoteConfig.h"

namespace Kivra::Advertisement::Max {

std::vector<std::string> AdmobBiddingIdsProvider::Ids() const {
    const Ref<IRemoteConfig> remoteConfig = IRemoteConfig::Global();
    if (!remoteConfig) return {};
    // Removes spaces inside ids as well as around them: "a | b" becomes "a|b" and yields a and b.
    const std::string list = strings::Replace(remoteConfig->GetRemoteConfigData(KEY_ADMOB_BIDDING_IDS, ""), " ", "");
    std::vector<std::string> ids;
    for (const std::string_view id : strings::Split(list, '|')) {
        // Skips empty pieces, so an unset list yields no ids.
        if (!id.empty()) ids.emplace_back(id);
    }
    return ids;
}

bool AdmobBiddingIdsProvider::ContainsId(std::string_view id) const {
    return std::ranges::any_of(Ids(), [&](const std::string& listed) { return strings::EqualsIgnoreCase(listed, id); });
}

}  // namespace Kivra::Advertisement::Max
