/*
 * Resolves item references by name through the catalogue at each use, and reads and writes them as
 * plain strings.
 */
#include "game/data/content/ShopItem.h"

#include <stdexcept>

#include "game/data/content/ShopCatalogue.h"

using Corvane::Quarrow::Scripts::ItemRef;

void engine::json::Codec<ItemRef>::Write(Json& out, const ItemRef& item) {
    json::Write(out, item.Name());
}

void engine::json::Codec<ItemRef>::Read(const Json& in, ItemRef& item) {
    std::string name;
    json::Read(in, name);
    // The name is not looked up here: the catalogue's own chests and bundles hold references,
    // which are read before it is complete.
    item = ItemRef(std::move(name));
}

namespace Corvane::Quarrow::Scripts {

ItemRef::operator bool() const {
    return ShopCatalogue::Instance().FindItem(_name) != nullptr;
}

const ShopItem& ItemRef::operator*() const {
    const ShopItem* item = ShopCatalogue::Instance().FindItem(_name);
    if (!item) throw std::out_of_range(fmt::format("There is no item \"{}\"", _name));
    return *item;
}

const ChestItem* ItemRef::AsChest() const {
    return ShopCatalogue::Instance().FindChest(_name);
}

void ShopItemData::Fields(FieldTable& table) {
    table.Add("item", item);
    table.AddOptional("overrideIcon", overrideIcon);
    table.Add("amount", amount);
}

void ChestItem::Fields(FieldTable& table) {
    // ChestItem::Fields hides the base's, so without this call a chest would lose its name, texts
    // and icons.
    ShopItem::Fields(table);
    ENGINE_FIELDS(table, items);
}

}  // namespace Corvane::Quarrow::Scripts
