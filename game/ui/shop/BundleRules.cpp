/*
 * Decides from the player's purchase records and season state whether a bundle may be offered.
 */
#include "game/ui/shop/BundleRules.h"

#include "engine/core/Strings.h"
#include "game/ui/shop/ShopNames.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

// A negative limit means unlimited, while 0 is reached before the first purchase. A missing record
// counts as 0.
bool Reaches(std::optional<int> count, int limit) {
    return limit >= 0 && count.value_or(0) >= limit;
}

}  // namespace

bool HasBoughtAdRemoval(const PlayerData& player) {
    // A record of either product is enough.
    return player.TryGetIAPPurchase(Products::kRemoveAds1) || player.TryGetIAPPurchase(Products::kRemoveAds2);
}

bool IsLimitReached(const IAPBundleData& bundle, const PlayerData& player) {
    return Reaches(player.TryGetIAPPurchase(bundle.productId), bundle.purchaseLimit) ||
           Reaches(player.TryGetDailyIAPPurchase(bundle.productId), bundle.dailyPurchaseLimit);
}

bool IsOnSale(const IAPBundleData& bundle, const PlayerData& player) {
    if (IsLimitReached(bundle, player)) return false;
    // Products are recognized by a part of their id, so variants of a family share its rule.
    if (strings::Contains(bundle.productId, Products::kRemoveAdsFamily)) return !HasBoughtAdRemoval(player);
    if (strings::Contains(bundle.productId, Products::kPremiumPass)) {
        return player.lunetData.IsLunetActive() && !player.lunetData.premiumPassOwned;
    }
    return true;
}

}  // namespace Corvane::Quarrow::Scripts::UI
