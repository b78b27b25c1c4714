#pragma once

#include "app/Prelude.h"
#include "game/ui/shop/IAPSuccessPanel.h"

namespace app {

/// The panel that shows and grants every list of rewards, over all popups.
UI::IAPSuccessPanel& AddRewardReveal(ui::Node parent);

}  // namespace app
