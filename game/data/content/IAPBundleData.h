#pragma once

#include <string>
#include <vector>

#include "game/data/content/ShopItem.h"

namespace Corvane::Quarrow::Scripts {

/// One bundle of the shop.
struct IAPBundleData {
    static constexpr int kNoLimit = -1;

    /// The store's id of the product, and the key of the player's purchase counts.
    std::string productId;
    std::string bundleName;
    bool canPurchaseWithRwAd = false;
    /// The card is hidden once the bundle has been bought this often, ever or today.
    int purchaseLimit = kNoLimit;
    int dailyPurchaseLimit = kNoLimit;
    ShopItemData mainItemData;
    ShopItemData infiniteLifeItemData;
    /// A card has room for exactly three or four.
    std::vector<ShopItemData> itemBoxData;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, productId, bundleName, canPurchaseWithRwAd, purchaseLimit, dailyPurchaseLimit,
                      mainItemData, infiniteLifeItemData, itemBoxData);
    }
};

}  // namespace Corvane::Quarrow::Scripts
