/*
 * Builds the cards and the pointing hand that introduce something new to the player.
 * AddPresentation lays out a common card; a builder then adds its own panel component to the
 * card's root, points that component's fields at the widgets, connects the button and stores the
 * component in the UI object that it was given. Two of the cards get their words and picture here.
 * The other two leave the name and description blank and keep references, so that they can be
 * filled in at run time.
 */
#include "app/hud/Introductions.h"

#include "app/hud/BoosterBar.h"
#include "app/hud/Notices.h"
#include "app/widgets/Widgets.h"
#include "game/ui/effects/UIJiggleUpDown.h"
#include "game/ui/tutorial/BoosterUnlockPanel.h"
#include "game/ui/tutorial/FeatureUnlockPopup.h"
#include "game/ui/tutorial/MechanicIntroducingPanel.h"
#include "game/ui/tutorial/TutorialPanel.h"
#include "game/ui/tutorial/UnlockAreaPopup.h"

namespace app {
namespace {

/// A card that presents one thing: its name, its picture, what it does, and a button.
struct Presentation {
    Popup popup;
    Ref<ui::Text> name;
    Ref<ui::Image> picture;
    Ref<ui::Text> description;
    ButtonParts button;
};

// The picture starts as a gift and the name and description start empty, so a caller must either
// set them or hand references to its component. The returned button does nothing until the caller
// connects it with OnClick.
Presentation AddPresentation(ui::Node parent, std::string className, std::string_view title, const ButtonLook& button,
                             std::string buttonName = "Close") {
    const Popup popup = AddPopup(parent, std::move(className), {title, {800, 980}, Tone::Purple});
    ui::Image& picture = AddPrize(popup.body, "Gift", {0, 130}, 340);
    return {popup, AddLabel(popup.body, "Name", "", 84, ui::At({0, 396}, {720, 110})), picture,
            AddBodyText(popup.body, "Description", "", 50, ui::At({0, -170}, {700, 190})),
            AddButton(popup.body, std::move(buttonName), button, ui::At({0, -368}, {460, 170}))};
}

void AddBoosterUnlock(UI::GameplayUI& hud) {
    const Presentation card = AddPresentation(hud, "BoosterUnlockPanel", "New booster!", {.label = "Claim"});
    auto& panel = card.popup.root->AddComponent<UI::BoosterUnlockPanel>();
    panel.boosterNameText = card.name;
    panel.boosterDescriptionText = card.description;
    panel.boosterIcon = card.picture;
    // The badge is a child of the picture, so it keeps to the picture's corner wherever the
    // picture goes.
    panel.addAmount =
        AddBadge(card.picture, "addAmount", Tone::Red, "", ui::At(ui::Anchor::kBottomRight, {0, 40}, {140, 110}));
    panel.boosterSpawnVFX = BoosterSpawnEffect();
    card.button.OnClick(panel, &UI::BoosterUnlockPanel::Close);
    hud.boosterUnlockPanel = panel;
}

void AddMechanicIntroduction(UI::GameplayUI& hud) {
    const Presentation card = AddPresentation(hud, "MechanicIntroducingPanel", "Something new!", {.label = "Got it"});
    auto& panel = card.popup.root->AddComponent<UI::MechanicIntroducingPanel>();
    panel.mechanicText = card.name;
    panel.mechanicDescriptionText = card.description;
    panel.mechanicIcon = card.picture;
    card.button.OnClick(panel, &UI::MechanicIntroducingPanel::Close);
    hud.mechanicIntroducingPanel = panel;
}

void AddUnlockArea(UI::GameplayUI& hud) {
    const Presentation card =
        AddPresentation(hud, "UnlockAreaPopup", "More room", {Tone::Orange, "Ad", "Unlock"}, "WatchAd");
    card.name->SetText("Locked area");
    card.picture->sprite = theme::Icon("Lock");
    card.description->SetText("Watch an ad to open this part of the board.");

    auto& popup = card.popup.root->AddComponent<UI::UnlockAreaPopup>();
    // Both buttons lead to the same Close; the flag tells it the choice, true for the ad and false
    // for leaving without it.
    card.button.OnClick(popup, &UI::UnlockAreaPopup::Close, true);
    AddCloseButton(card.popup).OnClick(popup, &UI::UnlockAreaPopup::Close, false);
    hud.unlockAreaPopup = popup;
}

/// The hand comes from above, since the controls that it points at stand at the bottom of the screen.
void AddPointer(UI::GameplayUI& hud) {
    const Overlay overlay = AddOverlay(hud, "TutorialPanel");
    overlay.blocker->color.a = 0.7f;
    auto& panel = overlay.root->AddComponent<UI::TutorialPanel>();

    ui::Image& bubble =
        AddImage(overlay.panel, "Bubble", theme::Chrome("Tile"), ui::At(ui::Anchor::kBottom, {0, 660}, {900, 230}));
    panel.tutText = AddBodyText(bubble, "tutText", "", 58, ui::Fill({40, 20, 40, 40}));

    panel.handObject = ui::AddRect(overlay.root, "handObject", ui::Centered({})).Object();
    // handObject has no size and marks the spot pointed at. Its own canvas sorts one step above
    // kTargetSortOrder, which puts the hand in front of whatever uses that order.
    panel.handObject->AddComponent<ui::Canvas>(UI::TutorialPanel::kTargetSortOrder + 1);
    ui::Image& hand = AddHand(panel.handObject, "Hand");
    hand.Rect().SetAnchoredPosition({20, 64});
    // The pivot is the fingertip, so turning by 160 degrees swings the hand above the tip and
    // leaves the tip where it is.
    hand.Object().SetLocalEulerAngles({0, 0, 160});
    // The jiggle sits on the image and not on handObject, whose position stays free for aiming.
    auto& tapping = hand.Object().AddComponent<UI::UIJiggleUpDown>();
    tapping.amplitude = 40;
    tapping.vibrato = 3;
    hud.tutorialPanel = panel;
}

}  // namespace

void AddIntroductions(UI::GameplayUI& hud) {
    // Created before the panels so that they lie above it and their buttons stay within reach
    // while the lock is on.
    hud.initialLockPanel = Hidden(ui::Add<ui::Blocker>(hud, "initialLockPanel")).Object();
    AddBoosterUnlock(hud);
    AddMechanicIntroduction(hud);
    AddUnlockArea(hud);
    AddPointer(hud);
}

void AddFeatureUnlockPopup(UI::UniversalUI& universalUI) {
    const Presentation card = AddPresentation(universalUI, "FeatureUnlockPopup", "Unlocked!", {.label = "Great"});
    card.name->SetText("Challenges");
    card.picture->sprite = theme::Icon("Trophy");
    card.description->SetText("You are ready for tougher boards.");

    auto& popup = card.popup.root->AddComponent<UI::FeatureUnlockPopup>();
    popup.universalUI = universalUI;
    card.button.OnClick(popup, &UI::FeatureUnlockPopup::Close);
    universalUI.challengeUnlockPopup = popup;
}

}  // namespace app
