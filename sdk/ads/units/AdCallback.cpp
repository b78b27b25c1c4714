#include "sdk/ads/units/AdCallback.h"

#include <map>

#include "engine/core/PerRun.h"

namespace Kivra::Advertisement::Max::AdCallback {
namespace {

using platform::AdReward;

/// The handlers of one kind of event.
template <class... Records>
class Route : public Entity {
public:
    void Register(Owner owner, const std::string& id, Handler<Records...> handler) {
        _handlersById[id].Add(owner, std::move(handler));
    }

    /// For an event whose last record is the ad.
    void Follow(Event<const Records&...>& source, EAdFormat format) {
        source.Add(this, [this, format](const Records&... records) {
            const AdInfo& ad = std::get<const AdInfo&>(std::tie(records...));
            Dispatch(format, ad.adUnitId, records...);
        });
    }

    void Dispatch(EAdFormat format, const std::string& id, const Records&... records) {
        if (id != ANY_ID) _handlersById[id].Raise(format, records...);
        _handlersById[ANY_ID].Raise(format, records...);
    }

private:
    std::map<std::string, Event<EAdFormat, const Records&...>> _handlersById;
};

struct Router {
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
        receivedReward.Follow(mediation.RewardedAds().rewardReceived, EAdFormat::RewardedVideo);

        FollowCommon(mediation.Banners(), EAdFormat::Banner);
        displayed.Follow(mediation.Banners().expanded, EAdFormat::Banner);
        hidden.Follow(mediation.Banners().collapsed, EAdFormat::Banner);
    }

    void FollowFullScreen(platform::FullScreenAds& ads, EAdFormat format) {
        FollowCommon(ads, format);
        displayed.Follow(ads.displayed, format);
        displayFailed.Follow(ads.displayFailed, format);
        hidden.Follow(ads.hidden, format);
    }

    void FollowCommon(platform::AdEvents& ads, EAdFormat format) {
        loaded.Follow(ads.loaded, format);
        clicked.Follow(ads.clicked, format);
        revenuePaid.Follow(ads.revenuePaid, format);
        ads.loadFailed.Add(loadFailed, [this, format](const std::string& id, const AdError& error) {
            loadFailed.Dispatch(format, id, error);
        });
    }
};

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

}  // namespace Kivra::Advertisement::Max::AdCallback
