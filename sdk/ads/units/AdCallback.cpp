/*
 * Brings events of the mediation service to handlers registered for an ad unit id or for `ANY_ID`.
 * `Router` subscribes to the service's events, and its subscriptions call the public dispatchers
 * below. Each dispatcher picks the `Route` for its kind of event, and the `Route` raises the
 * handlers stored under the id. Registrations go to the same shared `Router`, so they and the
 * dispatchers meet in its routes.
 */
#include "sdk/ads/units/AdCallback.h"

#include <map>

#include "engine/core/PerRun.h"

namespace Kivra::Advertisement::Max::AdCallback {
namespace {

/// The handlers of one kind of event.
template <class... Records>
class Route {
public:
    void Register(Owner owner, const std::string& id, Handler<Records...> handler) {
        // The id is matched exactly, including case, and the first handler for an id creates its
        // entry.
        _handlersById[id].Add(owner, std::move(handler));
    }

    void Dispatch(EAdFormat format, const std::string& id, const Records&... records) {
        // Without this check an event whose id is `ANY_ID` would reach the same handlers twice.
        if (id != ANY_ID) _handlersById[id].Raise(format, records...);
        _handlersById[ANY_ID].Raise(format, records...);
    }

private:
    // A `std::map` leaves its entries in place when others are added, so a handler may register
    // for a new id while an event is being raised.
    std::map<std::string, Event<EAdFormat, const Records&...>> _handlersById;
};

// Derives from `Entity` so that it can own its subscriptions to the service.
struct Router : Entity {
    Route<AdInfo> loaded;
    Route<AdError> loadFailed;
    Route<AdInfo> displayed;
    Route<AdError, AdInfo> displayFailed;
    Route<AdInfo> clicked;
    Route<AdInfo> revenuePaid;
    Route<AdReward, AdInfo> receivedReward;
    Route<AdInfo> hidden;

    Router() {
        AdMediation& mediation = AdMediation::Get();
        FollowFullScreen(mediation.Interstitials(), EAdFormat::Interstitial);
        FollowFullScreen(mediation.RewardedAds(), EAdFormat::RewardedVideo);
        // Only rewarded ads feed this route, so the service never triggers a reward handler for an
        // interstitial or a banner.
        Follow(mediation.RewardedAds().rewardReceived, EAdFormat::RewardedVideo, OnAdReceivedRewardEvent);

        // Banners have no source here for a failed display, so handlers of `displayFailed` hear
        // only from full-screen ads.
        FollowCommon(mediation.Banners(), EAdFormat::Banner);
        Follow(mediation.Banners().expanded, EAdFormat::Banner, OnAdDisplayedEvent);
        Follow(mediation.Banners().collapsed, EAdFormat::Banner, OnAdHiddenEvent);
    }

    void FollowFullScreen(platform::FullScreenAds& ads, EAdFormat format) {
        FollowCommon(ads, format);
        Follow(ads.displayed, format, OnAdDisplayedEvent);
        Follow(ads.displayFailed, format, OnAdDisplayFailedEvent);
        Follow(ads.hidden, format, OnAdHiddenEvent);
    }

    void FollowCommon(platform::AdEvents& ads, EAdFormat format) {
        Follow(ads.loaded, format, OnLoaded);
        Follow(ads.clicked, format, OnAdClickedEvent);
        Follow(ads.revenuePaid, format, OnAdRevenuePaidEvent);
        // Does not go through `Follow`, because a failed load comes with an id and an error but no
        // `AdInfo` to read the id from.
        ads.loadFailed.Add(
            this, [format](const std::string& id, const AdError& error) { OnAdLoadFailedEvent(format, id, error); });
    }

    /// For an event whose last record is the ad.
    template <class... Records>
    void Follow(Event<const Records&...>& source, EAdFormat format,
                void (*dispatch)(EAdFormat, const std::string&, const Records&...)) {
        // Captures by value, since the parameters of `Follow` are gone when the event arrives.
        source.Add(this, [format, dispatch](const Records&... records) {
            // Finds the ad by its type, so the records must hold exactly one `AdInfo` or this does
            // not compile. For a failed display the records are an `AdError` and an `AdInfo`, and
            // the id comes from the second.
            dispatch(format, std::get<const AdInfo&>(std::tie(records...)).adUnitId, records...);
        });
    }
};

// Shared by the registrations and the dispatchers, and holds both the routes and the subscriptions
// that feed them.
PerRun<Router> router;

}  // namespace

void RegisterOnAdLoadedEvent(Owner owner, const std::string& id, Handler<AdInfo> handler) {
    router->loaded.Register(owner, id, std::move(handler));
}

void RegisterOnAdLoadFailedEvent(Owner owner, const std::string& id, Handler<AdError> handler) {
    router->loadFailed.Register(owner, id, std::move(handler));
}

void RegisterOnAdDisplayedEvent(Owner owner, const std::string& id, Handler<AdInfo> handler) {
    router->displayed.Register(owner, id, std::move(handler));
}

void RegisterOnAdDisplayFailedEvent(Owner owner, const std::string& id, Handler<AdError, AdInfo> handler) {
    router->displayFailed.Register(owner, id, std::move(handler));
}

void RegisterOnAdClickedEvent(Owner owner, const std::string& id, Handler<AdInfo> handler) {
    router->clicked.Register(owner, id, std::move(handler));
}

void RegisterOnAdRevenuePaidEvent(Owner owner, const std::string& id, Handler<AdInfo> handler) {
    router->revenuePaid.Register(owner, id, std::move(handler));
}

void RegisterOnAdReceivedRewardEvent(Owner owner, const std::string& id, Handler<AdReward, AdInfo> handler) {
    router->receivedReward.Register(owner, id, std::move(handler));
}

void RegisterOnAdHiddenEvent(Owner owner, const std::string& id, Handler<AdInfo> handler) {
    router->hidden.Register(owner, id, std::move(handler));
}

// Like the other dispatchers handed to `Follow`, takes the format, the id and then the records in
// the order of the source event; another order would not fit the function pointer.
void OnLoaded(EAdFormat format, const std::string& id, const AdInfo& ad) {
    router->loaded.Dispatch(format, id, ad);
}

void OnAdLoadFailedEvent(EAdFormat format, const std::string& id, const AdError& error) {
    router->loadFailed.Dispatch(format, id, error);
}

void OnAdDisplayedEvent(EAdFormat format, const std::string& id, const AdInfo& ad) {
    router->displayed.Dispatch(format, id, ad);
}

void OnAdDisplayFailedEvent(EAdFormat format, const std::string& id, const AdError& error, const AdInfo& ad) {
    router->displayFailed.Dispatch(format, id, error, ad);
}

void OnAdClickedEvent(EAdFormat format, const std::string& id, const AdInfo& ad) {
    router->clicked.Dispatch(format, id, ad);
}

void OnAdRevenuePaidEvent(EAdFormat format, const std::string& id, const AdInfo& ad) {
    router->revenuePaid.Dispatch(format, id, ad);
}

void OnAdReceivedRewardEvent(EAdFormat format, const std::string& id, const AdReward& reward, const AdInfo& ad) {
    router->receivedReward.Dispatch(format, id, reward, ad);
}

// A handler for `ANY_ID` that wants only full-screen ads must check `format`, because collapsing
// banners arrive here too.
void OnAdHiddenEvent(EAdFormat format, const std::string& id, const AdInfo& ad) {
    router->hidden.Dispatch(format, id, ad);
}

}  // namespace Kivra::Advertisement::Max::AdCallback
