#pragma once

#include <array>
#include <string_view>

namespace Corvane::Quarrow::Scripts::UI {

/// The names by which the game tells rewards apart.
namespace Items {
inline constexpr std::string_view kCoin = "Coin";
inline constexpr std::string_view kNoAds = "NoAds";
inline constexpr std::string_view kInfiniteLife = "InfiniteLife";
inline constexpr std::string_view kPremiumPass = "PremiumLunet";
/// By booster index.
inline constexpr std::array<std::string_view, 3> kBoosters{"Freezer", "Hammer", "Cleaner"};
}  // namespace Items

/// The ids of the bundles that the game treats in a way of their own.
namespace Products {
inline constexpr std::string_view kStarter = "starter";
/// What both of the next two begin with.
inline constexpr std::string_view kRemoveAdsFamily = "wenmar.removeads";
inline constexpr std::string_view kRemoveAds1 = "wenmar.removeads1";
inline constexpr std::string_view kRemoveAds2 = "wenmar.removeads2";
inline constexpr std::string_view kPremiumPass = "wenmar.premiumlunet";
}  // namespace Products

}  // namespace Corvane::Quarrow::Scripts::UI
