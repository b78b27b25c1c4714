#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/content/ShopItem.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The cell of one reward: its picture and its amount.
class ShopItemUI final : public Component {
public:
    Ref<ui::Image> icon;
    Ref<ui::Text> amountText;

    const Scripts::ShopItemData& ShopItemData() const { return _shopItemData; }

    /// The amount reads as a duration, or else as "x3", or else as a plain number.
    void Initialize(const Scripts::ShopItemData& shopItemData, bool useTimeFormat, bool useXFormat);
    /// In the format that suits the item.
    void Initialize(const Scripts::ShopItemData& shopItemData);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, icon, amountText); }

private:
    Scripts::ShopItemData _shopItemData;
};

}  // namespace Corvane::Quarrow::Scripts::UI
