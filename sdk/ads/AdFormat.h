#pragma once

#include <string_view>

namespace Kivra {

enum class EAdFormat { None = -1, Interstitial, RewardedVideo, Banner, AppOpen };

namespace EAdFormatExtension {

/// The formats that have a placement, and ad units of their own.
constexpr bool IsFullScreen(EAdFormat format) {
    return format == EAdFormat::Interstitial || format == EAdFormat::RewardedVideo;
}

/// The format as analytics knows it.
std::string_view ToTrackingString(EAdFormat format);

}  // namespace EAdFormatExtension
}  // namespace Kivra
