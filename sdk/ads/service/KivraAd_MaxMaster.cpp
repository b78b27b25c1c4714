/*
 * Chooses the ad strategy at run time. `Init` fetches the fallback settings and starts a coroutine
 * that waits for remote configuration, reads the provider type and the ad data, and then builds
 * and starts one provider. Until that is done the base class holds no provider, so requests show
 * nothing. Each read has a fallback of its own, so a missing or unreadable remote value does not
 * stop the selection.
 */
#include "sdk/ads/service/KivraAd_MaxMaster.h"

#include "engine/core/EnumName.h"
#include "engine/core/Strings.h"
#include "platform/Prefs.h"
#include "sdk/ads/bidfloor/AdMaxBidfloorSuper.h"
#include "sdk/ads/strategy/AdMaxDefault.h"
#include "sdk/ads/waterfall/WaterfallManager.h"
#include "sdk/core/logging/AdDebugger.h"
#include "telemetry/firebase/IRemoteConfig.h"

namespace Kivra::Advertisement::Max {
namespace {

constexpr std::string_view kProviderKey = "ad_provider_key";

/// A member's exact name, or any number.
std::optional<EAdProvider> ParseProvider(std::string_view text) {
    // A number is not checked against the enum's members. One that matches none is kept, and
    // `CreateProvider` then treats it like any type other than `MaxBidfloorSuper`.
    if (const std::optional<int> number = strings::ParseInt(text)) return EAdProvider{*number};
    return FindEnumMember<EAdProvider>(strings::Trim(text));
}

/// The remote choice wins over one that this device carries.
EAdProvider ReadProviderType() {
    const auto local = ParseProvider(platform::Prefs::Get().GetString(kProviderKey)).value_or(EAdProvider::Default);
    if (!IRemoteConfig::Exist()) return local;
    // Remote text that is neither a number nor a member's name leaves the local choice in place.
    return ParseProvider(IRemoteConfig::Global()->GetRemoteConfigData(kProviderKey, "")).value_or(local);
}

// A parse failure is logged and becomes an empty result, so that `SelectProvider` can still go on
// to the local ad units.
std::optional<AdData> ReadAdData() {
    const std::string text = RemoteConfigUtility::GetRemoteConfigData("ad_max_data", "");
    if (text.empty()) {
        AdDebugger::LogError("Raw data is empty or null.");
        return std::nullopt;
    }
    try {
        return json::FromText<std::optional<AdData>>(text);
    } catch (const json::Error& error) {
        AdDebugger::LogError("Failed to parse raw data: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void KivraAd_MaxMaster::Init() {
    _config = AdConfigMax::Instance();
    StartRoutine(SelectProvider());
}

Task KivraAd_MaxMaster::SelectProvider() {
    // The wait comes first because the provider type and the ad data are each read just once,
    // right after it.
    co_await RemoteConfigUtility::WaitForRemoteConfig();
    _adProviderType = ReadProviderType();
    WaterfallManager::InitFloor();
    _adData = ReadAdData();
    if (std::unique_ptr<IAdProvider> provider = CreateProvider()) {
        StartProvider(std::move(provider));
    } else {
        AdDebugger::LogError("Failed to init ad");
    }
}

std::unique_ptr<IAdProvider> KivraAd_MaxMaster::CreateProvider() const {
    const AdData data = _adData.value_or(AdData());
    // The bid-floor strategy needs both its type and some remote data. With the type
    // `MaxBidfloorSuper` but no remote data, `data` has two empty parts, so control falls through
    // to the default strategy on the fallback units.
    if (_adProviderType == EAdProvider::MaxBidfloorSuper && (data.BidfloorConfig || data.DefaultAdUnitData)) {
        auto strategy = std::make_unique<AdMaxBidfloorSuper>();
        strategy->Configure(data.BidfloorConfig);
        return strategy;
    }
    if (data.DefaultAdUnitData) return std::make_unique<AdMaxDefault>(*data.DefaultAdUnitData);
    // Without the settings asset the result is null, which `SelectProvider` logs instead of
    // starting a provider.
    return _config ? std::make_unique<AdMaxDefault>(_config->Fallback()) : nullptr;
}

void KivraAd_MaxMaster::Fields(FieldTable& table) {
    table.AddOptional("Config", _config);
    table.AddComputed("AdProviderType", _adProviderType);
    table.AddComputed("AdData", _adData);
}

}  // namespace Kivra::Advertisement::Max
