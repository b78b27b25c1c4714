#pragma once

#include <string>
#include <vector>

#include "sdk/core/ScriptableSetting.h"
#include "sdk/core/Utility.h"

namespace Kivra {

/// The mediation service's ad unit id for each format.
struct AdUnitData {
    std::string interstitialId;
    std::string rewardedVideoId;
    std::string bannerId;
    /// For app-open ads, which no strategy shows.
    std::string aoaId;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, interstitialId, rewardedVideoId, bannerId, aoaId); }
};

namespace Advertisement::Max {

/// The ad units for when remote configuration names none.
struct AdConfigMax final : ScriptableSetting<AdConfigMax> {
    AdUnitData fallbackAndroid;
    AdUnitData fallbackIos;

    const AdUnitData& Fallback() const { return Utility::Platform() == EPlatform::Ios ? fallbackIos : fallbackAndroid; }

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, fallbackAndroid, fallbackIos); }
};

/// The ad units of `AdService_MaxDefault`.
struct AdConfig_MaxDefault final : ScriptableSetting<AdConfig_MaxDefault> {
    Kivra::AdUnitData android;
    Kivra::AdUnitData ios;

    const Kivra::AdUnitData& AdUnitData() const { return Utility::Platform() == EPlatform::Ios ? ios : android; }

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, android, ios); }
};

/// The advertising ids of devices that get test ads.
struct AdsTestDevicesProvider final : ScriptableSetting<AdsTestDevicesProvider> {
    std::vector<std::string> testDevices;

    static std::vector<std::string> TestDevices() {
        return IsExist() ? Instance()->testDevices : std::vector<std::string>();
    }

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, testDevices); }
};

}  // namespace Advertisement::Max
}  // namespace Kivra
