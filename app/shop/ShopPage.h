#pragma once

#include "app/Prelude.h"
#include "engine/ui/Rect.h"
#include "game/ui/shop/ShopTab.h"

namespace app {

/// Every bundle, on a list under an awning. It leaves room for the home screen's two bars.
UI::ShopTab& AddShopPage(ui::Node page);

}  // namespace app
