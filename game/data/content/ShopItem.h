#pragma once

#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "engine/ui/Sprite.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// A kind of reward.
struct ShopItem {
    /// What the game tells items apart by: "Coin", "NoAds", "InfiniteLife", "Freezer" and so on.
    std::string name;
    /// What the player reads.
    std::string itemName;
    std::string itemDescription;
    ui::Sprite icon;
    ui::Sprite iconBig;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, name, itemName, itemDescription, icon, iconBig); }
};

struct ChestItem;

/// Names an item or a chest of the `ShopCatalogue`, and is that name in JSON.
class ItemRef {
public:
    ItemRef() = default;
    explicit ItemRef(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// False when the catalogue has nothing of that name.
    explicit operator bool() const;

    /// Both throw when the catalogue has nothing of that name.
    const ShopItem& operator*() const;
    const ShopItem* operator->() const { return &**this; }

    /// Null unless the item is a chest.
    const ChestItem* AsChest() const;

    bool operator==(const ItemRef&) const = default;

private:
    std::string _name;
};

/// One reward.
struct ShopItemData {
    ItemRef item;
    /// When set, shown in place of the item's icon.
    ui::Sprite overrideIcon;
    /// A count, or seconds of "InfiniteLife".
    int amount = 0;

    void Fields(FieldTable& table);
};

/// A reward that holds several others.
struct ChestItem : ShopItem {
    std::vector<ShopItemData> items;

    void Fields(FieldTable& table);
};

}  // namespace Corvane::Quarrow::Scripts

template <>
struct engine::json::Codec<Corvane::Quarrow::Scripts::ItemRef> {
    static void Write(Json& out, const Corvane::Quarrow::Scripts::ItemRef& item);
    static void Read(const Json& in, Corvane::Quarrow::Scripts::ItemRef& item);
};
