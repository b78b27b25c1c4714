#pragma once

#include "app/widgets/Buttons.h"
#include "game/ui/counters/CoinBox.h"

namespace app {

/// The lives and the coins at the top of the screen. It starts inactive.
struct CurrencyBar {
    Ref<SceneObject> root;
    Ref<UI::CoinBox> coinBox;
    ButtonParts livesButton;
    ButtonParts coinsButton;
};

CurrencyBar AddCurrencyBar(ui::Node parent);

}  // namespace app
