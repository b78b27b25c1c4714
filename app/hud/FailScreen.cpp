/*
 * Builds the overlay of a failed level, with two views under one `FailPanel`. The first offers to
 * go on, for coins or an advertisement, with two bundles for sale beneath; the second, hidden at
 * first, offers a retry. Every button calls a method of the panel, which holds references to the
 * parts of both views, and the panel and the HUD refer to each other.
 */
#include "app/hud/FailScreen.h"

#include "app/shop/BundleCard.h"
#include "app/widgets/Widgets.h"
#include "engine/ui/Clip.h"
#include "game/ui/results/FailPanel.h"
#include "game/ui/shop/ShopNames.h"

namespace app {
namespace {

using UI::FailPanel;

constexpr Vec2 kBundleSize{860, 400};

/// Side by side and swiped, with the second peeping in.
void AddBundles(FailPanel& panel, ui::Node parent) {
    panel.addTimeIAPPackText = AddLabel(parent, "addTimeIAPPackText", "", 52, ui::At({0, -376}, {900, 80}));
    panel.addTimeIAPPackText->color = theme::kGold;

    // The view is 1080 wide. The first card starts at 110 and ends at 970, and after a gap of 24
    // the second starts at 994, so 86 units of it show. Changing the card's width, the padding or
    // the gap changes that hint.
    auto& carousel = ui::Add<ui::ScrollView>(parent, "Bundles", ui::At({0, -628}, {1080, kBundleSize.y}));
    carousel.horizontal = true;
    carousel.vertical = false;
    carousel.Object().AddComponent<ui::Clip>();
    // The strip is tied to the left edge over the full height, and its width comes from its
    // children: 110 + 860 + 24 + 860 + 110 = 1964 units to scroll across.
    const ui::Place strip{{ui::Anchor::kBottomLeft, ui::Anchor::kTopLeft}, ui::Anchor::kLeft};
    ui::LayoutGroup& row = AddRow(carousel, "Content", 24, strip);
    row.padding = {.left = 110, .right = 110};
    row.fitsChildren = true;
    carousel.content = row.Rect();

    panel.reviveBundleUI = AddBundleCard(row, "wenmar.revive", ui::Centered(kBundleSize));
    panel.lunetBundleUI = AddBundleCard(row, UI::Products::kPremiumPass, ui::Centered(kBundleSize));
}

// Card and bundles share the parent `continuePopup`, so switching that one object shows or hides
// the whole view. The texts made empty here are kept in the panel, to be filled when it is known
// what is on offer.
void AddContinueView(FailPanel& panel, ui::Node parent) {
    panel.continuePopup = ui::AddRect(parent, "continuePopup").Object();
    const Card card =
        AddCard(panel.continuePopup, "Card", {.title = "Keep going?", .size = {820, 740}, .position = {0, 116}});
    AddCloseButton(card, "OnGiveUp").OnClick(panel, &FailPanel::OnGiveUp);

    ui::Image& clock = AddPrize(card.body, "Clock", {0, 176}, 270);
    panel.addTimeText =
        AddBadge(clock, "addTimeText", Tone::Green, "", ui::At(ui::Anchor::kBottomRight, {20, 50}, {200, 104}));
    panel.desText = AddBodyText(card.body, "desText", "", 52, ui::At({0, -56}, {560, 150}));

    const PayButtons buttons = AddPayButtons(card.body, "OnContinue", "Free");
    // Both ways to pay call the same method; the flag is false for coins and true for the
    // advertisement. The button's label is kept as the price.
    panel.priceText = buttons.coins.OnClick(panel, &FailPanel::OnContinue, false).label;
    panel.rwAdsButton = buttons.ad.OnClick(panel, &FailPanel::OnContinue, true);
    AddBundles(panel, panel.continuePopup);
}

void AddRetryView(FailPanel& panel, ui::Node parent) {
    // The card's frame is itself the view, so hiding it is enough.
    const Card card = AddCard(parent, "retryPopup", {"Level failed", {800, 760}, Tone::Red});
    panel.retryPopup = Hidden(*card.frame).Object();
    PopIn(card.frame).startScale = Vec3(0.8f);
    panel.retryCloseBtn = AddCloseButton(card, "retryCloseBtn").OnClick(panel, &FailPanel::OnExit);

    // The panel holds both hearts, while the picture starts with the broken one.
    panel.brokenHeartSprite = theme::Icon("HeartBroken");
    panel.infiniteHeartSprite = theme::Icon("HeartInfinite");
    panel.heartImage = AddImage(card.body, "heartImage", panel.brokenHeartSprite, ui::At({0, 160}, {320, 320}));
    PopIn(panel.heartImage, 0.1f);
    AddLabel(panel.heartImage, "Loss", "", 120, ui::At(ui::Anchor::kBottomRight, {-20, 70}, {200, 150}));
    AddBodyText(card.body, "Cheer", "Give it another go!", 56, ui::At({0, -76}, {700, 100}));
    AddButton(card.body, "OnRetry", {Tone::Green, "Replay", "Retry"}, ui::At({0, -254}, {460, 170}))
        .OnClick(panel, &FailPanel::OnRetry);
}

}  // namespace

// The blocker behind the cards also becomes a button, so that a tap beside them reaches the panel.
// It does not darken when pressed, as it is a backdrop and not a visible button.
void AddFailScreen(UI::GameplayUI& hud) {
    const Overlay overlay = AddOverlay(hud, "FailPanel");
    auto& panel = overlay.root->AddComponent<FailPanel>();
    panel.gameplayUI = hud;

    overlay.blocker->Object().SetName("BackPanelTap");
    auto& backdrop = overlay.blocker->Object().AddComponent<ui::Button>();
    backdrop.darkensWhenPressed = false;
    backdrop.onClick.Add(&panel, &FailPanel::BackPanelTap);

    AddContinueView(panel, overlay.panel);
    AddRetryView(panel, overlay.panel);
    hud.failPanel = panel;
}

}  // namespace app
