/*
 * Builds two cards about lives: one that sells a life for coins or an ad and shows the time to the
 * next, and one that warns of a loss. Each function makes the card, adds its game component to the
 * card's root, hands that component the texts and sprites it works with, and binds the buttons to
 * its methods. The finished popup is then stored in the UniversalUI, through which other code can
 * reach it.
 */
#include "app/popups/LifePopups.h"

#include "app/widgets/Widgets.h"
#include "game/ui/economy/AddMoreLives.h"
#include "game/ui/tutorial/LifeLostWarningPopup.h"

namespace app {
namespace {

void AddNextLifeTimer(UI::AddMoreLives& popup, ui::Node body) {
    popup.timerCaption = AddBodyText(body, "Caption", "Next life in", 48, ui::At({0, -30}, {600, 70}));
    ui::Image& track = AddImage(body, "Timer", theme::Chrome("Track"), ui::At({16, -126}, {340, 96}));
    AddIcon(track, "Clock", ui::At(ui::Anchor::kLeft, {10, 8}, {124, 124}));
    popup.timerText = AddLabel(track, "timerText", "", 60, ui::Fill({.left = 70, .right = 16}));
}

}  // namespace

void AddLivesPopup(UI::UniversalUI& universalUI) {
    const Popup card = AddPopup(universalUI, "AddMoreLives", {.size = {820, 920}, .ribbon = Tone::Red});
    auto& popup = card.root->AddComponent<UI::AddMoreLives>();
    popup.universalUI = universalUI;
    popup.titleText = card.title;
    popup.lifeIcon = AddPrize(card.body, "Heart", {0, 220}, 320);
    // A child of the heart, so the count keeps its place on it if the heart moves.
    popup.livesText =
        AddLabel(popup.lifeIcon, "livesText", "", 130, ui::At(ui::Anchor::kBottomRight, {-40, 70}, {200, 160}));
    popup.normalLifeIcon = theme::Icon("Heart");
    popup.brokenLifeIcon = theme::Icon("HeartBroken");
    AddNextLifeTimer(popup, card.body);

    const PayButtons buttons = AddPayButtons(card.body, "Buy", "+1 life");
    AddBadge(buttons.coins, "Refill", Tone::Red, "Refill", ui::At(ui::Anchor::kTop, {0, 6}, {170, 62}));
    // Both ways to pay call the same Buy, and the flag tells them apart: false for coins, true for
    // the ad.
    popup.buyPriceText = buttons.coins.OnClick(popup, &UI::AddMoreLives::Buy, false).label;
    popup.rwAdsButton = buttons.ad.OnClick(popup, &UI::AddMoreLives::Buy, true);
    AddCloseButton(card).OnClick(popup, &UI::AddMoreLives::Close);
    universalUI.addMoreLivesPopup = popup;
}

void AddLifeLostWarning(UI::UniversalUI& universalUI) {
    const Popup card = AddPopup(universalUI, "LifeLostWarningPopup", {"Are you sure?", {800, 780}, Tone::Red});
    auto& popup = card.root->AddComponent<UI::LifeLostWarningPopup>();
    popup.universalUI = universalUI;

    ui::Image& heart = AddIcon(card.body, "HeartBroken", ui::At({0, 170}, {320, 320}));
    PopIn(heart, 0.1f);
    AddLabel(heart, "Loss", "-1", 120, ui::At(ui::Anchor::kBottomRight, {-20, 70}, {200, 150}));
    AddBodyText(card.body, "Warning", "You will lose a life!", 58, ui::At({0, -76}, {700, 100}));

    const ButtonParts proceed = AddButton(card.body, "OnOk", {.label = "Ok"}, ui::At({0, -262}, {460, 170}));
    popup.buttonImage = proceed.OnClick(popup, &UI::LifeLostWarningPopup::OnOk).face;
    // Both faces are handed over so that the popup can recolour its one button while it runs.
    popup.redButtonSprite = theme::Chrome("Button", Tone::Red);
    popup.blueButtonSprite = theme::Chrome("Button", Tone::Blue);
    popup.proceedTextGreen = proceed.label;
    // The second caption copies the size and place of the first, so either can stand in for the
    // other without a shift.
    popup.proceedTextRed =
        AddLabel(proceed, "proceedTextRed", "", proceed.label->fontSize, proceed.label->Rect().Placement());
    popup.proceedTextRed->outline.color = Color::Rgb(0x6E1228);
    AddCloseButton(card).OnClick(popup, &UI::LifeLostWarningPopup::Close);
    universalUI.lifeLostWarningPopup = popup;
}

}  // namespace app
