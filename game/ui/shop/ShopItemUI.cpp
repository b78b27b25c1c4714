/*
 * Fills one reward cell from a copy of its data. The short `Initialize` picks the format by item
 * name and hands over to the long one.
 */
#include "game/ui/shop/ShopItemUI.h"

#include "game/ui/common/TimeText.h"
#include "game/ui/shop/ShopNames.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kPremiumPassScale = 3;

}  // namespace

void ShopItemUI::Initialize(const Scripts::ShopItemData& shopItemData, bool useTimeFormat, bool useXFormat) {
    _shopItemData = shopItemData;
    const auto& [item, overrideIcon, amount] = _shopItemData;
    amountText->SetText(useTimeFormat ? FormatSecondsToHms(amount)
                                      : fmt::format("{}{}", useXFormat ? "x" : "", amount));
    // An override icon wins over the item's own. With neither, the empty override is assigned and
    // the missing item is not touched.
    icon->sprite = overrideIcon || !item ? overrideIcon : item->icon;
    if (item.Name() == Items::kPremiumPass) {
        amountText->Object().SetActive(false);
        Object().SetLocalScale(kPremiumPassScale);
    }
}

void ShopItemUI::Initialize(const Scripts::ShopItemData& shopItemData) {
    const std::string& name = shopItemData.item.Name();
    // An amount of 3 reads "3" for coins and "x3" for other items. Infinite life sets both flags,
    // and the time format wins.
    Initialize(shopItemData, name == Items::kInfiniteLife, name != Items::kCoin);
}

}  // namespace Corvane::Quarrow::Scripts::UI
