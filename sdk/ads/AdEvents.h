#pragma once

#include <string>

#include "sdk/ads/AdFormat.h"
#include "sdk/core/events/IEvent.h"

/// What the ad layer raises on the event bus, for a game that wants to know.
namespace Kivra {

struct AdLoadedEvent : IEvent {
    std::string AdUnit;
    EAdFormat Format{};
};

struct AdImpressionEvent : IEvent {
    std::string AdUnit;
    EAdFormat Format{};
    std::string Position;
};

struct AdPaidEvent : IEvent {
    EAdFormat Format{};
    /// Dollars for this impression.
    double Revenue = 0;
};

struct AdClickEvent : IEvent {
    EAdFormat Format{};
};

/// The mediation service has started, and the strategy's units exist.
struct MaxInitializedEvent : IEvent {};
struct AdmobInitializedEvent : IEvent {};

}  // namespace Kivra
