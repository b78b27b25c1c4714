/*
 * Builds the season pass panel around the Lunet component. AddSeasonPanel sets a fixed header
 * above a scrolling ladder of stages, with the free track on the left and the premium one on the
 * right, then adds the tutorial and the premium offer as popups of their own. The helpers store in
 * the Lunet the widgets that it works with later. A purchase in the offer closes it and refreshes
 * the Lunet, which is returned to the caller and not stored in the UniversalUI here.
 */
#include "app/season/SeasonPanel.h"

#include "app/season/StageRow.h"
#include "app/shop/BundleCard.h"
#include "app/widgets/Widgets.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/ui/common/Panels.h"
#include "game/ui/common/ToastManager.h"
#include "game/ui/shop/ShopNames.h"

namespace app {
namespace {

using UI::Lunet;

constexpr Color kSkyTop = Color::Rgb(0x8A4BE8);
constexpr Color kSkyBottom = Color::Rgb(0x27176B);
constexpr Color kFreeTrack = Color::Rgb(0x3E6FE0);
constexpr Color kPremiumTrack = Color::Rgb(0x6A2FC4);
constexpr Color kVault = Color::Rgb(0x2A1B70);
// It must hold the track names: centred 692 below the top and 130 high, they end at 757. The
// ladder starts where the header ends.
constexpr float kHeaderHeight = 780;
constexpr float kLadderWidth = 44;

// Offsets run from the top edge to the middle of the widget, and a negative y goes down.
ui::Place FromTop(Vec2 position, Vec2 size) {
    return ui::At(ui::Anchor::kTop, position, size);
}

void CloseOnTap(const ButtonParts& button, SceneObject& panel) {
    // The panel is held by reference, so it has to exist as long as the button can be tapped.
    button.button->onClick.Add(panel, [&panel] { UI::ClosePanel(panel); });
}

void AddTitle(Lunet& lunet, ui::Node header) {
    AddRays(header, FromTop({0, -190}, {900, 900}), kWhite.WithAlpha(0.45f));
    lunet.headerArt = AddIcon(header, "Mascots", FromTop({0, -160}, {432, 270})).Object();
    PopIn(lunet.headerArt);
    AddRibbon(header, "Ribbon", Tone::Orange, "Season Pass", FromTop({0, -340}, {820, 180}));
    ui::Image& pill = AddImage(header, "TimeLeft", theme::Chrome("Track"), FromTop({0, -430}, {290, 70}));
    AddIcon(pill, "Clock", ui::At(ui::Anchor::kLeft, {20, 4}, {86, 86}));
    lunet.timeLeftText = AddLabel(pill, "timeLeftText", "", 42, ui::Fill({.left = 64, .right = 16}));
}

void AddStageProgress(Lunet& lunet, ui::Node header) {
    lunet.stageProgressBar = AddBar(header, "StageProgress", Tone::Green, FromTop({0, -540}, {780, 84}));
    // The bar is the parent of the fill that AddBar returns. The text and the icons hang from the
    // bar, so they do not depend on how full it is.
    const Ref<SceneObject> bar = lunet.stageProgressBar->Object().Parent();
    lunet.stageProgressBarText = AddLabel(bar, "stageProgressBarText", "", 50);
    AddIcon(bar, "Star", ui::At(ui::Anchor::kLeft, {-10, 4}, {136, 136}));
    lunet.stageText = AddStageNode(bar, "NextStage", Tone::Orange, {400, -2});
}

SceneObject& AddTrackName(ui::Node header, std::string name, std::string_view icon, std::string_view label, float x) {
    const ui::LayoutGroup& row = AddRow(header, std::move(name), 18, FromTop({x, -692}, {440, 130}));
    AddIcon(row, icon, ui::Centered({116, 116}));
    AddLabel(row, "Label", label, 54, ui::Centered({0, 100}));
    return row.Object();
}

// Needs lunet.contentBox, so AddLadder calls it after the list is made. The bank scrolls with the
// stages.
void AddBonusBank(Lunet& lunet) {
    lunet.bonusBank = AddImage(lunet.contentBox, "bonusBank", {}, ui::Centered({1440, 560}), kVault).Rect();
    const ui::Image& card =
        AddImage(lunet.bonusBank, "Card", theme::Chrome("Card", Tone::Orange), ui::At({0, -6}, {1000, 500}));
    AddIcon(card, "Bank", ui::At({-316, -22}, {250, 250}));
    AddLabel(card, "Title", "Bonus Bank", 68, ui::At({0, 190}, {580, 90}));
    AddBodyText(card, "About", "100 coins for every 10 extra stars.\nPremium collects them at the end.", 36,
                ui::At({130, 44}, {600, 110}));
    lunet.bonusBankCoinFill = AddBar(card, "Bank", Tone::Orange, ui::At({130, -84}, {560, 76}));
    lunet.bonusBankCoinCountText =
        AddLabel(lunet.bonusBankCoinFill->Object().Parent(), "bonusBankCoinCountText", "", 44);
}

void AddLadder(Lunet& lunet, ui::Node panel) {
    ui::Rect& area = ui::AddRect(panel, "Tracks", ui::Fill({.top = kHeaderHeight}));
    // The anchors split the area in halves: this one runs from the bottom left corner to the top
    // middle, the next from the bottom middle to the top right corner. Both stand behind the list
    // and do not scroll.
    AddImage(area, "Free", {}, {.anchors = {ui::Anchor::kBottomLeft, ui::Anchor::kTop}}, kFreeTrack);
    AddImage(area, "Premium", {}, {.anchors = {ui::Anchor::kBottom, ui::Anchor::kTopRight}}, kPremiumTrack);
    lunet.contentBox = AddScrollList(area, "List", 0).content;
    // Added after the list, so it is drawn over rows that scroll up to the header's edge.
    AddImage(area, "Edge", theme::Chrome("Fill", Tone::Orange),
             {.anchors = {ui::Anchor::kTopLeft, ui::Anchor::kTopRight}, .size = {0, 24}});

    ui::Image& rail =
        AddImage(lunet.contentBox, "Rail", {},
                 {.anchors = {ui::Anchor::kBottom, ui::Anchor::kTop}, .size = {kLadderWidth, 0}}, theme::kNavy);
    // The rail runs along the whole length of the content, so the layout must skip it, or it would
    // take up a slot like a row.
    rail.Object().AddComponent<ui::LayoutElement>().isIgnored = true;
    lunet.progressBar = AddImage(rail, "progressBar", {}, ui::Fill({.left = 8, .right = 8}), theme::kGold);
    // The gold grows downwards, 28 wide inside the rail's 44.
    lunet.progressBar->fillMethod = ui::Image::FillMethod::FromTop;
    lunet.tickedBox = ui::AddRect(lunet.contentBox, "tickedBox", ui::Centered({0, 36}));
    lunet.passStageBoxTemplate = Template("PassStageBox", BuildStageRow);
    AddBonusBank(lunet);
}

SceneObject& AddTutorial(ui::Node parent) {
    constexpr std::pair<std::string_view, std::string_view> kSteps[] = {
        {"Star", "Win levels to earn stars.\nHard ones give more!"},
        {"ChestBlue", "Stars unlock stages.\nClaim their rewards."},
        {"PremiumPass", "Go Premium to claim\nboth tracks."},
    };
    const Popup popup = AddPopup(parent, "tutorialPanel", {.title = "How it works", .size = {820, 940}});
    // The bottom inset of 210 clears the button, whose top is at 112 + 80 = 192.
    const ui::LayoutGroup& steps = AddColumn(popup.body, "Steps", 22, ui::Fill({.top = 20, .bottom = 210}));
    for (const auto& [icon, text] : kSteps) {
        const ui::Image& step = AddImage(steps, "Step", theme::Chrome("Well"), ui::Centered({750, 210}));
        AddIcon(step, icon, ui::At(ui::Anchor::kLeft, {112, 0}, {160, 160}));
        AddBodyText(step, "Text", text, 42, ui::Fill({.left = 216, .right = 16})).align = ui::Anchor::kLeft;
    }
    CloseOnTap(AddButton(popup.body, "Close", {.label = "Got it"}, ui::At(ui::Anchor::kBottom, {0, 112}, {440, 160})),
               *popup.root);
    return *popup.root;
}

/// Opened by the button in the header.
void AddPremiumOffer(Lunet& lunet, const ButtonParts& opener) {
    const Popup popup =
        AddPopup(lunet, "PremiumOffer", {.title = "Premium Pass", .size = {800, 860}, .frame = Tone::Purple});
    UI::IAPBundleUI& card = AddBundleShowcase(popup.body, UI::Products::kPremiumPass,
                                              "Every premium reward,\n8 lives instead of 5\nand the bonus bank!");
    CloseOnTap(AddCloseButton(popup), *popup.root);
    // The popup is local to this function, so the handler keeps its own copy of the Ref. Whether
    // the card can be shown is asked at each tap, as the answer may change while the panel is
    // open; if it cannot, a toast appears and nothing opens.
    opener.button->onClick.Add(card, [&card, offer = popup.root] {
        if (!card.CanShow()) return UI::ToastManager::Instance()->ShowToast("This season is over");
        UI::OpenPanel(*offer);
        card.Object().SetActive(true);
    });
    card.OnPurchaseEventWired.Add(lunet, [&lunet, offer = popup.root] {
        offer->SetActive(false);
        lunet.Refresh();
    });
}

}  // namespace

Lunet& AddSeasonPanel(UI::UniversalUI& universalUI) {
    const Overlay overlay = AddOverlay(universalUI, "Lunet");
    // The blocker doubles as the panel's background, shaded from one colour to the other.
    overlay.blocker->color = kSkyTop;
    overlay.blocker->bottomColor = kSkyBottom;
    auto& lunet = overlay.root->AddComponent<Lunet>();
    lunet.universalUI = universalUI;

    const ui::Rect& header = ui::AddRect(overlay.panel, "Header", ui::TopBand(kHeaderHeight));
    AddTitle(lunet, header);
    AddStageProgress(lunet, header);
    AddTrackName(header, "FreeTrack", "FreePass", "Free", -kTrackOffset);
    lunet.activatedPremiumPass = AddTrackName(header, "activatedPremiumPass", "PremiumPass", "Premium", kTrackOffset);
    // The button stands on the same spot as the Premium name above, so the Lunet holds both and
    // one has to be hidden while the other shows.
    const ButtonParts activate = AddButton(header, "activatePremiumButton", {Tone::Orange, "PremiumPass", "Activate"},
                                           FromTop({kTrackOffset, -692}, {420, 130}));
    Pulse(activate, 0.04f);
    lunet.activatePremiumButton = activate;
    CloseOnTap(
        AddButton(header, "Close", {Tone::Red, "Close"}, ui::At(ui::Anchor::kTopRight, {-100, -106}, {124, 130})),
        *overlay.root);
    AddLadder(lunet, overlay.panel);

    lunet.tutorialPanel = AddTutorial(lunet);
    AddPremiumOffer(lunet, activate);
    return lunet;
}

}  // namespace app
