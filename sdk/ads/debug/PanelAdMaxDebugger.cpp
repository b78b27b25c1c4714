/*
 * Fills the debug panel when it starts: wires its three buttons, then adds one row for each ad
 * unit that the running strategy reports. The two show buttons go through the global ad service,
 * as a request from the game would, whereas a tap on a row acts on that unit directly. The unit
 * lists are read once in `Start`, so units created later get no row until another panel is opened.
 */
#include "sdk/ads/debug/PanelAdMaxDebugger.h"

#include "engine/core/Log.h"
#include "sdk/ads/IAdService.h"
#include "sdk/ads/debug/AdUnitVisualizer.h"
#include "sdk/ads/strategy/AdMaxStrategy.h"

namespace Kivra::Advertisement::Max {
namespace {

/// The reports know it by this spelling.
constexpr std::string_view kPlacement = "visualier";

void ShowInterstitial() {
    const Ref<IAdService> ads = IAdService::Global();
    if (ads) ads->ShowInterstitial(Owner::None(), kPlacement, [] { Log::Info("Interstitial closed"); });
}

void ShowRewarded() {
    const Ref<IAdService> ads = IAdService::Global();
    if (ads) ads->ShowRewardedVideo(Owner::None(), kPlacement, [] { Log::Info("Rewarded"); });
}

}  // namespace

void PanelAdMaxDebugger::Start() {
    btnClose->onClick.Add(this, [this] { Destroy(Object()); });
    btnShowInterstitial->onClick.Add(this, ShowInterstitial);
    btnShowRewarded->onClick.Add(this, ShowRewarded);

    // The strategy registers for both lookups in `AdMaxStrategy::TakeCharge`; without one the
    // containers get no rows.
    if (const auto strategy = IDebuggerInterstitialProvider::Global())
        AddRows(strategy->InterstitialIds(), interstitialContainer);
    if (const auto strategy = IDebuggerRewardProvider::Global()) AddRows(strategy->RewardedIds(), rewardedContainer);
}

void PanelAdMaxDebugger::AddRows(const std::vector<Ref<AdUnit>>& units, Ref<SceneObject> container) const {
    for (const Ref<AdUnit>& unit : units) {
        Instantiate(adUnitVisualizerTemplate, container).GetComponent<AdUnitVisualizer>()->SetAdUnit(unit);
    }
}

void PanelAdMaxDebugger::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, adUnitVisualizerTemplate, interstitialContainer, rewardedContainer, btnClose,
                  btnShowInterstitial, btnShowRewarded);
}

}  // namespace Kivra::Advertisement::Max
