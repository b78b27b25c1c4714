/*
 * Holds the attribution tokens of each platform as a settings object and picks the one for the
 * platform the game runs on. AppToken and IapToken both go through ForPlatform, so they follow the
 * same choice.
 */
#pragma once

#include <string>

#include "platform/AttributionService.h"
#include "sdk/core/ScriptableSetting.h"
#include "sdk/core/Utility.h"

namespace Kivra::Adjust {

/// How the attribution service knows this application. The tokens are identifiers, not secrets.
class AdjustConfig final : public ScriptableSetting<AdjustConfig> {
public:
    std::string appTokenAndroid;
    std::string iapTokenAndroid;
    std::string appTokenIos;
    std::string iapTokenIos;
    platform::AttributionEnvironment iosEnvironment = platform::AttributionEnvironment::Production;

    std::string AppToken() const { return ForPlatform(appTokenAndroid, appTokenIos); }
    std::string IapToken() const { return ForPlatform(iapTokenAndroid, iapTokenIos); }
    std::string DebugInfo() const { return "AppToken: " + AppToken() + "\nIapToken: " + IapToken(); }

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, appTokenAndroid, iapTokenAndroid, appTokenIos, iapTokenIos, iosEnvironment);
    }

private:
    // Windows has no token and gets an empty text, which callers must expect.
    static std::string ForPlatform(const std::string& android, const std::string& ios) {
        switch (Utility::Platform()) {
            case EPlatform::Android: return android;
            case EPlatform::Ios: return ios;
            case EPlatform::Windows: return {};
        }
        // Reached only by a value outside the three cases, so a new platform needs its own case
        // above.
        throw std::out_of_range("Unknown platform");
    }
};

}  // namespace Kivra::Adjust
