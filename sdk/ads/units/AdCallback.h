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
void RegisterOnAdReceivedRewardEvent(Owner owner, const std::string& id, Handler<platform::AdReward, AdInfo> handler);
void RegisterOnAdHiddenEvent(Owner owner, const std::string& id, Handler<AdInfo> handler);

}  // namespace Kivra::Advertisement::Max::AdCallback
