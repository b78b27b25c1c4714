#pragma once

#include <functional>

#include "sdk/ads/Prelude.h"

/// Routes the mediation service's events: first to the handlers of that ad unit id, then to those of `ANY_ID`, each in
/// the order of registration. A banner that expands counts as displayed, and one that collapses as hidden.
namespace Kivra::Advertisement::Max::AdCallback {

inline constexpr const char* ANY_ID = "*";

template <class... Records>
using Handler = std::function<void(EAdFormat, const Records&...)>;

void RegisterOnAdLoadedEvent(Owner owner, const std::string& id, Handler<AdInfo> handler);
void RegisterOnAdLoadFailedEvent(Owner owner, const std::string& id, Handler<AdError> handler);
void RegisterOnAdDisplayedEvent(Owner owner, const std::string& id, Handler<AdInfo> handler);
void RegisterOnAdDisplayFailedEvent(Owner owner, const std::string& id, Handler<AdError, AdInfo> handler);
void RegisterOnAdClickedEvent(Owner owner, const std::string& id, Handler<AdInfo> handler);
void RegisterOnAdRevenuePaidEvent(Owner owner, const std::string& id, Handler<AdInfo> handler);
void RegisterOnAdReceivedRewardEvent(Owner owner, const std::string& id, Handler<AdReward, AdInfo> handler);
void RegisterOnAdHiddenEvent(Owner owner, const std::string& id, Handler<AdInfo> handler);

/// The dispatchers, which the service's events reach from the first registration on.
void OnLoaded(EAdFormat format, const std::string& id, const AdInfo& ad);
void OnAdLoadFailedEvent(EAdFormat format, const std::string& id, const AdError& error);
void OnAdDisplayedEvent(EAdFormat format, const std::string& id, const AdInfo& ad);
void OnAdDisplayFailedEvent(EAdFormat format, const std::string& id, const AdError& error, const AdInfo& ad);
void OnAdClickedEvent(EAdFormat format, const std::string& id, const AdInfo& ad);
void OnAdRevenuePaidEvent(EAdFormat format, const std::string& id, const AdInfo& ad);
void OnAdReceivedRewardEvent(EAdFormat format, const std::string& id, const AdReward& reward, const AdInfo& ad);
void OnAdHiddenEvent(EAdFormat format, const std::string& id, const AdInfo& ad);

}  // namespace Kivra::Advertisement::Max::AdCallback
