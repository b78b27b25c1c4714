/*
 * Builds the popup that offers more of a booster, for coins or for an ad. Its texts start empty
 * and are referenced by the AddMoreBoosterPopup component, which is stored in the UniversalUI.
 */
#include "app/popups/BoosterPopup.h"

#include "app/hud/BoosterBar.h"
#include "app/widgets/Widgets.h"
#include "game/ui/economy/AddMoreBoosterPopup.h"

namespace app {

void AddBoosterPopup(UI::UniversalUI& universalUI) {
    using UI::AddMoreBoosterPopup;
    const Popup card = AddPopup(universalUI, "AddMoreBoosterPopup", {.size = {820, 880}});
    auto& popup = card.root->AddComponent<AddMoreBoosterPopup>();
    popup.universalUI = universalUI;
    // The card gets no title above, and its title text serves as the booster's name.
    popup.boosterNameText = card.title;
    popup.boosterIcon = AddPrize(card.body, "Hammer", {0, 180}, 320);
    popup.addAmountText = AddBadge(popup.boosterIcon, "addAmountText", Tone::Red, "",
                                   ui::At(ui::Anchor::kBottomRight, {0, 40}, {140, 110}));
    popup.descriptionText = AddBodyText(card.body, "descriptionText", "", 50, ui::At({0, -106}, {700, 170}));
    popup.boosterSpawnVFX = BoosterSpawnEffect();

    const PayButtons buttons = AddPayButtons(card.body, "OnBuy", "Free");
    // Both ways to pay call OnBuy: false stands for coins and true for the ad.
    popup.priceText = buttons.coins.OnClick(popup, &AddMoreBoosterPopup::OnBuy, false).label;
    popup.rwAdsButton = buttons.ad.OnClick(popup, &AddMoreBoosterPopup::OnBuy, true);
    AddCloseButton(card).OnClick(popup, &AddMoreBoosterPopup::Close);
    universalUI.addMoreBoosterPopup = popup;
}

}  // namespace app
