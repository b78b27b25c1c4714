/*
 * Sets up what the loading strategies share and forwards banner calls to the banner, if there is
 * one. `TakeCharge` belongs before `StartMediation`, so that the listeners exist when ads begin to
 * load.
 */
#include "sdk/ads/strategy/AdMaxStrategy.h"

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdStatic.h"
#include "sdk/ads/service/AdSettings.h"
#include "sdk/core/events/EventBus.h"

namespace Kivra::Advertisement::Max {

void AdMaxStrategy::TakeCharge(EAdProvider kind) {
    AdStatic::SetAdProvider(kind);
    IDebuggerInterstitialProvider::Register(this);
    IDebuggerRewardProvider::Register(this);
    IAdmobBiddingIdsProvider::Register(_admobBiddingIdsProvider);
    _revenueTracking.emplace();
    _eventBusRaiser.emplace();
}

void AdMaxStrategy::StartMediation() {
    AdMediation& mediation = AdMediation::Get();
    // Subscribed before `Start`, so that the event cannot be missed. The units are created before
    // `MaxInitializedEvent` is raised, so its listeners can already find them.
    mediation.initialized.Add(this, [this] {
        CreateUnits();
        EventBus<MaxInitializedEvent>::Raise({});
    });
    mediation.SetTestDevices(AdsTestDevicesProvider::TestDevices());
    mediation.Start();
}

void AdMaxStrategy::ShowBanner() {
    if (_bannerMax) _bannerMax->Show();
}

void AdMaxStrategy::HideBanner() {
    if (_bannerMax) _bannerMax->Hide();
}

void AdMaxStrategy::DestroyBanner() {
    if (_bannerMax) _bannerMax->DestroyBanner();
}

}  // namespace Kivra::Advertisement::Max
