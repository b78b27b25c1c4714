/*
 * Shows a new booster and hands over its starter stock. `Init` fills the panel, marks the booster
 * as unlocked and promises the stock. `Close` passes that promise to a flight towards the button,
 * and the flight's callback unlocks the HUD and opens the tutorial.
 */
#include "game/ui/tutorial/BoosterUnlockPanel.h"

#include "game/data/Configurations.h"
#include "game/data/player/PlayerData.h"
#include "game/ui/hud/BoosterFlight.h"
#include "game/ui/hud/GameplayUI.h"

namespace Corvane::Quarrow::Scripts::UI {

void BoosterUnlockPanel::Init(int boosterIndex, Ref<BoosterButton> boosterButton, Ref<GameplayUI> gameplayUI) {
    _boosterButton = boosterButton;
    _gameplayUI = gameplayUI;

    const ShopItem& item = *boosterButton->boosterItem;
    boosterNameText->SetText(item.itemName);
    boosterDescriptionText->SetText(item.itemDescription);
    boosterIcon->sprite = item.iconBig;
    addAmount->SetText(fmt::format("x{}", Configurations::STARTER_BOOSTER_AMOUNT));

    // `at` throws on an index out of range, before any stock is promised.
    PlayerData::Current().boosterUnlocked.at(boosterIndex) = true;
    _starterStock = PromiseBoosters(*boosterButton, Configurations::STARTER_BOOSTER_AMOUNT);
    _outcome.Open();
    OpenPanel(Object());
}

void BoosterUnlockPanel::Close() {
    // Lets one close through for each `Init`, so a second tap does not send the same stock again.
    if (!_outcome.Take()) return;
    // The callback holds its own references instead of `this`, so it does not depend on the panel,
    // which closes while the booster is on its way.
    FlyBoosterToButton(*boosterIcon, boosterSpawnVFX, *_boosterButton, _starterStock,
                       [hud = _gameplayUI, button = _boosterButton] {
                           hud->SetInitialLockPanel(false);
                           hud->OpenTutorialPanel(
                               button->Object(), fmt::format("Tap on {} to try it out", button->boosterItem->itemName));
                       });
    ClosePanel(Object());
}

void BoosterUnlockPanel::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, boosterNameText, boosterDescriptionText, boosterIcon, addAmount, boosterSpawnVFX);
}

}  // namespace Corvane::Quarrow::Scripts::UI
