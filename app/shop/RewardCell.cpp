/*
 * Turns an object into a reward cell, with an empty picture and an empty amount for others to
 * fill.
 */
#include "app/shop/RewardCell.h"

#include "app/widgets/Widgets.h"

namespace app {

UI::ShopItemUI& MakeRewardCell(ui::Node object, float fontSize) {
    auto& cell = object->AddComponent<UI::ShopItemUI>();
    cell.icon = AddImage(cell, "Icon", {});
    // The label is a share of the cell: it starts a quarter of the height below the foot and ends
    // 35% up.
    cell.amountText = AddLabel(cell, "Amount", "", fontSize, {.anchors = {{-0.06f, -0.25f}, {1.06f, 0.35f}}});
    return cell;
}

}  // namespace app
