#pragma once

#include "app/Prelude.h"
#include "game/ui/shop/ShopItemUI.h"

namespace app {

/// Makes `object` show a reward: the picture fills its rectangle, and the amount overlaps the picture's foot.
UI::ShopItemUI& MakeRewardCell(ui::Node object, float fontSize);

}  // namespace app
