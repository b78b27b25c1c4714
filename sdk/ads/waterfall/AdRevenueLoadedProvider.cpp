/*
 * Stores the eCPM of the latest loaded interstitial and rewarded ad in preferences, so that a
 * later run can pick a waterfall by it. Init subscribes OnAdLoaded under the any-id filter; the
 * handler writes and GetLastRevenueLoaded reads through PreferenceOf, which gives null for a
 * format that is not full-screen. A read made before this run's first load therefore returns what
 * an earlier run left.
 */
#include "sdk/ads/waterfall/AdRevenueLoadedProvider.h"

#include "engine/core/EnumName.h"
#include "sdk/ads/units/AdCallback.h"
#include "sdk/core/KivraPrefs.h"

namespace Kivra::Advertisement::Max::AdRevenueLoadedProvider {
namespace {

// The lowest double rather than 0, so that a genuine eCPM of 0 still counts as known.
constexpr double kUnknown = std::numeric_limits<double>::lowest();

struct LastRevenues {
    KivraPrefs<double> lastInterstitialRevenueLoaded{"last_interstitial_revenue_loaded", kUnknown};
    KivraPrefs<double> lastRewardedRevenueLoaded{"last_rewarded_revenue_loaded", kUnknown};
};

PerRun<LastRevenues> stored;

KivraPrefs<double>* PreferenceOf(EAdFormat format) {
    if (!EAdFormatExtension::IsFullScreen(format)) return nullptr;
    return format == EAdFormat::Interstitial ? &stored->lastInterstitialRevenueLoaded
                                             : &stored->lastRewardedRevenueLoaded;
}

void OnAdLoaded(EAdFormat format, const AdInfo& ad) {
    Log::Info("AdRevenueLoadedProvider: OnAdLoaded: {} revenue: {}", EnumName(format), ad.revenue);
    if (KivraPrefs<double>* preference = PreferenceOf(format)) preference->SetValue(EcpmOf(ad));
    Log::Info("{}", stored->lastRewardedRevenueLoaded.Value());
}

std::string Describe(EAdFormat format) {
    const std::optional<double> revenue = GetLastRevenueLoaded(format);
    return revenue ? fmt::to_string(*revenue) : "N/A";
}

}  // namespace

void Init() {
    AdCallback::RegisterOnAdLoadedEvent(Owner::None(), AdCallback::ANY_ID, OnAdLoaded);
}

std::optional<double> GetLastRevenueLoaded(EAdFormat format) {
    const KivraPrefs<double>* preference = PreferenceOf(format);
    // The comparison with kUnknown is needed besides HasKey: a key whose text cannot be read
    // exists, yet its Value falls back to kUnknown.
    if (!preference || !preference->HasKey() || preference->Value() == kUnknown) return std::nullopt;
    return preference->Value();
}

std::string GetDebugInfo() {
    Log::Info("AdRevenueLoadedProvider: GetDebugInfo");
    Log::Info("{}", stored->lastRewardedRevenueLoaded.Value());
    return fmt::format("Interstitial: {}\nRewarded: {}\n", Describe(EAdFormat::Interstitial),
                       Describe(EAdFormat::RewardedVideo));
}

}  // namespace Kivra::Advertisement::Max::AdRevenueLoadedProvider
