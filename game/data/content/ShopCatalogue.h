#pragma once

#include <string_view>
#include <vector>

#include "framework/data/ScriptableSetting.h"
#include "game/data/content/IAPBundleData.h"
#include "game/data/content/ShopItem.h"

namespace Corvane::Quarrow::Scripts {

/// The settings asset that holds every item, chest and bundle.
class ShopCatalogue final : public Norviks::Runtime::Data::ScriptableSetting<ShopCatalogue> {
public:
    std::vector<ShopItem> items;
    std::vector<ChestItem> chests;
    std::vector<IAPBundleData> bundles;

    /// An item or a chest; null when there is none of that name.
    const ShopItem* FindItem(std::string_view name) const;
    const ChestItem* FindChest(std::string_view name) const;

    /// Throws when there is no such bundle.
    const IAPBundleData& Bundle(std::string_view productId) const;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, items, chests, bundles); }
};

}  // namespace Corvane::Quarrow::Scripts
