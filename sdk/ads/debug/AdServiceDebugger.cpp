/*
 * Lets the debug console drive the game's ad service and read its state. The service is looked up
 * on each call, and buttons and fields adapt when none is registered.
 */
#include "sdk/ads/debug/AdServiceDebugger.h"

#include "engine/core/Strings.h"
#include "sdk/ads/AdStatic.h"
#include "sdk/ads/IAdService.h"

namespace Kivra {
namespace {

// Separate placement names keep test shows apart from the simulated not-ready reports.
constexpr std::string_view kShowPlacement = "test";
constexpr std::string_view kNotReadyPlacement = "debugger";

DebuggerField Flag(std::string name, bool value) {
    return {std::move(name), std::string(strings::FromBool(value))};
}

}  // namespace

// Shows use no owner and empty callbacks, which IAdService permits. The two NotReady buttons
// bypass the service and go to AdStatic, whose five-second limit they share: tapping one right
// after the other sends only the first report.
std::vector<DebuggerButton> AdServiceDebugger::Buttons() const {
    if (!IAdService::Exist()) return {};
    const Ref<IAdService> ads = IAdService::Global();
    return {
        {"Show Interstitial", [ads] { ads->ShowInterstitial(Owner::None(), kShowPlacement, {}); }},
        {"Raise Interstitial NotReady",
         [] { AdStatic::RaiseAdShowFailNotReady(kNotReadyPlacement, EAdFormat::Interstitial); }},
        {"Show Rewarded Video", [ads] { ads->ShowRewardedVideo(Owner::None(), kShowPlacement, {}); }},
        {"Raise Rewarded Video NotReady",
         [] { AdStatic::RaiseAdShowFailNotReady(kNotReadyPlacement, EAdFormat::RewardedVideo); }},
        {"Show Banner", [ads] { ads->ShowBanner(); }},
        {"Hide Banner", [ads] { ads->HideBanner(); }},
        {"Destroy Banner", [ads] { ads->DestroyBanner(); }},
    };
}

std::vector<DebuggerField> AdServiceDebugger::Fields() const {
    if (!IAdService::Exist()) return {{"AdService", "Not Exist"}};
    const Ref<IAdService> ads = IAdService::Global();
    return {Flag("Is Interstitial Ready", ads->IsInterstitialReady()),
            Flag("Is Rewarded Video Ready", ads->IsRewardedVideoReady()),
            Flag("Is Banner Showing", ads->IsBannerShowing())};
}

std::vector<DebuggerObjectField> AdServiceDebugger::ObjectFields() const {
    return {{"AdService", IAdService::Global().As<Component>()}};
}

}  // namespace Kivra
