/*
 * Keeps a single ad unit filled by sending each trigger, be it timer, retry or closed ad, through
 * `Load`, which decides whether a request is needed.
 */
#include "sdk/ads/strategy/DefaultLoader.h"

#include "sdk/ads/units/RunOnce.h"

namespace Kivra::Advertisement::Max {

void DefaultLoader::Init(std::string adUnitId) {
    _unit->SetAdId(std::move(adUnitId));
    _unit->Init();
    StartOpportunity();
    StartAutoLoad([this] { Load(); });
}

void DefaultLoader::Load() {
    // While a load is running, an interstitial may be requested again but a rewarded video may
    // not.
    if (IsReady() || (_unit->IsLoading() && !MayAskAgainWhileLoading())) return;
    const auto onLoaded = [this](const auto& /*ad*/) {
        ResetRetries();
        OpportunitySuccess();
    };
    _unit->Load(onLoaded, [this](const auto& /*error*/) { RetryLater([this] { Load(); }); });
}

bool DefaultLoader::ShowAndReload(AdUnit::Action onClose, AdUnit::Action onReceive) {
    if (!IsReady()) {
        RunOnce(onClose);
        return false;
    }
    // The game's callback runs before the next load starts. It may be null, as
    // `ShowInPlaceOfRewarded` passes none.
    const auto onClosed = [this, onClose] {
        if (onClose) onClose();
        Load();
    };
    return ShowUnit(*_unit, onClosed, std::move(onReceive));
}

}  // namespace Kivra::Advertisement::Max
