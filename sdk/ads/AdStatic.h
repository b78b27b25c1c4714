#pragma once

#include <string>
#include <string_view>

#include "sdk/ads/AdFormat.h"
#include "sdk/ads/IAdProvider.h"

namespace Kivra {

namespace SdkVersionProvider {
inline constexpr std::string_view SdkVersion = "3.1.0";
}

/// What the whole ad layer shares: its strategy, and the last full-screen request.
namespace AdStatic {

EAdProvider CurrentAdProvider();
/// Also sets the user property "ad_provider".
void SetAdProvider(EAdProvider adProvider);

const std::string& CurrentAdPosition();
EAdFormat CurrentAdFormat();
void SetCurrentAdPosition(std::string_view position, EAdFormat format);

/// The placement that reports carry: the current one, if that is a full-screen ad's.
std::string GetAdsPosition();

bool IsFullscreenAdsShowing();
void SetFullscreenAdsShowing(bool isShowing);

/// Reports that an ad was wanted while none was ready, at most once in five seconds of game time.
void RaiseAdShowFailNotReady(std::string_view position, EAdFormat format);

}  // namespace AdStatic
}  // namespace Kivra
