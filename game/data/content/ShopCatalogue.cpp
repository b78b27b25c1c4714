/*
 * Looks up items, chests and bundles by scanning their lists for the first match. The pointers and
 * references returned lead into those lists, so they are invalid once a list reallocates.
 */
#include "game/data/content/ShopCatalogue.h"

#include <stdexcept>

namespace Corvane::Quarrow::Scripts {

const ShopItem* ShopCatalogue::FindItem(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &ShopItem::name);
    // An item hides a chest of the same name here, though FindChest still finds that chest.
    return found == items.end() ? FindChest(name) : &*found;
}

const ChestItem* ShopCatalogue::FindChest(std::string_view name) const {
    const auto found = std::ranges::find(chests, name, &ChestItem::name);
    return found == chests.end() ? nullptr : &*found;
}

const IAPBundleData& ShopCatalogue::Bundle(std::string_view productId) const {
    const auto found = std::ranges::find(bundles, productId, &IAPBundleData::productId);
    if (found == bundles.end()) throw std::out_of_range(fmt::format("There is no bundle \"{}\"", productId));
    return *found;
}

}  // namespace Corvane::Quarrow::Scripts
