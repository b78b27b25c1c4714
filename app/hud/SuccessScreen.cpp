/*
 * Builds the screen of a completed level in two layers: a cheer with confetti that stands alone at
 * first, and a card over it with the titles, the progress to the next feature and the collect
 * buttons. The helpers create the widgets and record them in the SuccessPanel. AddSuccessScreen
 * puts the parts together, the cheer before the card so that the card lies on top, and stores the
 * panel in the GameplayUI.
 */
#include "app/hud/SuccessScreen.h"

#include "app/widgets/Widgets.h"
#include "game/ui/results/SuccessPanel.h"

namespace app {
namespace {

constexpr Vec2 kCardSize{820, 820};
// Centred at -180 and 820 high, the card reaches from -590 to 230. That covers nearly all of the
// box of the cheer's words, from -160 to 240, and leaves the mascots clear, whose box begins at
// about 402.
constexpr Vec2 kCardPosition{0, -180};
constexpr Vec2 kButtonSize{356, 176};
constexpr Color kSilhouette = Color::Rgb(0x8C84B8).WithAlpha(0.45f);

/// Fills the screen alone at first; the card then springs up over its words, and the mascots cheer on above it.
ui::Text& AddCheer(ui::Node parent) {
    ui::Rect& mascots = ui::AddRect(parent, "Cheer", ui::At({0, 590}, {600, 375}));
    PopIn(mascots, 0.1f);
    AddRays(mascots, ui::Centered({860, 860}), theme::kGold.WithAlpha(0.6f));
    Pulse(AddIcon(mascots, "Mascots"), 0.04f);

    ui::Text& words = AddLabel(parent, "Words", "Level\n<color=#FFE23A>Complete!", 150, ui::At({0, 40}, {800, 400}));
    words.letterDelay = 0.05f;
    return words;
}

void AddTitles(UI::SuccessPanel& panel, const Card& card) {
    card.title->SetText("Well done!");
    card.title->Object().SetName("wellDoneText");
    panel.wellDoneText = card.title->Object();
    // It copies the parent, font size and placement of the first title, so that either text can
    // stand in the other's place.
    panel.firstTryText = AddLabel(card.title->Object().Parent(), "firstTryText", "First try!", card.title->fontSize,
                                  card.title->Rect().Placement())
                             .Object();
}

void AddFeatureProgress(UI::SuccessPanel& panel, ui::Node parent) {
    ui::Image& well = AddImage(parent, "progressToNextFeaturePanel", theme::Chrome("Well"), ui::Centered({730, 290}));
    panel.progressToNextFeaturePanel = well.Object();
    AddBodyText(well, "Caption", "Coming up", 46, ui::At({-116, 62}, {420, 70}));

    panel.progressToNextFeature = AddBar(well, "progressToNextFeature", Tone::Green, ui::At({-116, -36}, {440, 88}));
    // Hung beside the bar's image and not inside it, so the text does not depend on how far that
    // image is filled.
    panel.progressToNextFeatureText =
        AddLabel(panel.progressToNextFeature->Object().Parent(), "progressToNextFeatureText", "", 50);

    // The picture lies in shadow, and its colours rise with the bar.
    const ui::Place picture = ui::At({236, 0}, {224, 224});
    panel.featureImage = AddImage(well, "featureImage", {}, picture, kSilhouette);
    // Added after the tinted copy, so it covers it: at half fill the lower half shows in colour
    // and the upper half as a silhouette.
    panel.featureImageBlack = AddImage(well, "featureImageBlack", {}, picture);
    panel.featureImageBlack->fillMethod = ui::Image::FillMethod::FromBottom;
}

void AddCollectButtons(UI::SuccessPanel& panel, ui::Node parent) {
    // Two buttons of 356 and the gap of 24 take 736 of the row's 760 units.
    ui::LayoutGroup& row = AddRow(parent, "Buttons", 24, ui::Centered({760, kButtonSize.y}));
    panel.collectBtn = AddButton(row, "collectBtn", {Tone::Green, "Coin", "0"}, ui::Centered(kButtonSize));
    const ButtonParts ad = AddButton(row, "collectBtnRWAd", {Tone::Orange, "Ad", "0"}, ui::Centered(kButtonSize));
    AddIcon(ad, "CoinPile2", ui::At(ui::Anchor::kTopRight, {-30, -4}, {104, 104}));
    panel.collectBtnRWAd = ad;
}

}  // namespace

void AddSuccessScreen(UI::GameplayUI& hud) {
    const Overlay overlay = AddOverlay(hud, "SuccessPanel");
    auto& panel = overlay.root->AddComponent<UI::SuccessPanel>();
    panel.gameplayUI = hud;
    panel.cheerText = AddCheer(overlay.panel).Object();
    AddConfetti(overlay.panel, ui::At({0, 500}, {}));

    const Card card = AddCard(overlay.panel, "mainPanel", {.size = kCardSize, .position = kCardPosition});
    panel.mainPanel = card.frame->Object();
    PopIn(card.frame);
    AddTitles(panel, card);

    ui::LayoutGroup& column = AddColumn(card.body, "Content", 48);
    panel.rankingText = AddBodyText(column, "rankingText", "", 50, ui::Centered({600, 0}));
    AddFeatureProgress(panel, column);
    AddCollectButtons(panel, column);
    hud.successPanel = panel;
}

}  // namespace app
