#pragma once

#include <string_view>

namespace Kivra {

enum class EAdFormat { None = -1, Interstitial, RewardedVideo, Banner, AppOpen };

namespace EAdFormatExtension {

/// The format as analytics knows it.
std::string_view ToTrackingString(EAdFormat format);

}  // namespace EAdFormatExtension
}  // namespace Kivra
