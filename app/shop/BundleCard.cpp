/*
 * Builds the shop's cards in three forms: wide, small and a frameless showcase. Each starts from
 * AddBareCard, which looks the bundle up in the catalogue, and then adds rewards and a buy button
 * according to that data. The layout is therefore fixed when the card is built: a bundle whose
 * contents change later needs a new card. What the card has to reach afterwards is stored in the
 * fields of IAPBundleUI.
 */
#include "app/shop/BundleCard.h"

#include "app/shop/RewardCell.h"
#include "app/widgets/Widgets.h"
#include "game/data/content/ShopCatalogue.h"
#include "game/ui/shop/ShopNames.h"

namespace app {
namespace {

using UI::IAPBundleUI;

/// The frame's coloured foot, which holds the name and the price, and the cream window above it.
constexpr float kFootCentre = 92;
// The foot of 166 below the window has to hold the buy button and the name.
constexpr ui::Insets kWindow{.left = 18, .top = 24, .right = 18, .bottom = 166};
constexpr Color kNoteColor = Color::Rgb(0xC4CEFF);
// Around kFootCentre the button spans 34 to 150, so it ends 16 below the window.
constexpr float kPriceHeight = 116;
/// The cell of the premium pass shows itself three times as large as it is.
constexpr float kPremiumCellShare = 1.0f / 3;

std::string_view FrameOf(const IAPBundleData& bundle) {
    // Tested first, so the pass is purple even if it also holds item boxes or can be had for an
    // ad.
    if (bundle.productId == UI::Products::kPremiumPass) return "Art/Shop/OfferPurple";
    const bool isOffer = bundle.canPurchaseWithRwAd || !bundle.itemBoxData.empty();
    return isOffer ? "Art/Shop/OfferOrange" : "Art/Shop/OfferBlue";
}

IAPBundleUI& AddBareCard(ui::Node parent, std::string_view productId, const ui::Place& place) {
    auto& card = ui::Add<IAPBundleUI>(parent, std::string(productId), place);
    // The frame, the rewards and the buy button all read bundleData, so it is set before any of
    // them is added.
    card.bundleData = ShopCatalogue::Instance().Bundle(productId);
    // Makes a cell that fills whatever slot it is put in. AddExtras uses it for the infinite
    // lives.
    card.itemBoxItemTemplate =
        Template("Reward", [](SceneObject& cell) { MakeRewardCell(ui::SetPlace(cell, ui::Fill()), 46); });
    return card;
}

/// Gives the card and its cream window.
std::pair<IAPBundleUI&, ui::Rect&> AddFramedCard(ui::Node parent, std::string_view productId, const ui::Place& place) {
    IAPBundleUI& card = AddBareCard(parent, productId, place);
    // The frame is added before the window, so the window's contents lie over it.
    AddImage(card, "Frame", ui::Sprite(std::string(FrameOf(*card.bundleData)))).Object().AddComponent<ui::Blocker>();
    return {card, ui::AddRect(card, "Window", ui::Fill(kWindow))};
}

void AddMainReward(IAPBundleUI& card, ui::Node parent, ui::Place place, float fontSize) {
    const std::string& item = card.bundleData->mainItemData.item.Name();
    // The place is a copy, so shrinking it leaves the caller's alone. A size of 184 becomes about
    // 61, which the cell shows at 184 again. The font size is not reduced.
    if (item == UI::Items::kPremiumPass) place.size *= kPremiumCellShare;
    card.mainItem = MakeRewardCell(ui::AddRect(parent, "mainItem", place), fontSize);
    // The label exists for every item but is switched off for kNoAds.
    card.mainItem->amountText->Object().SetActive(item != UI::Items::kNoAds);
}

/// A recess with the infinite lives and the further rewards side by side.
void AddExtras(IAPBundleUI& card, ui::Node parent, const ui::Place& place) {
    const IAPBundleData& bundle = *card.bundleData;
    ui::Image& well = AddImage(parent, "Extras", theme::Chrome("Well"), place);
    ui::Rect& row = ui::AddRect(well, "Row", ui::Fill({.left = 12, .top = 22, .right = 12, .bottom = 44}));
    const bool hasLives = static_cast<bool>(bundle.infiniteLifeItemData.item);
    // The row is split evenly by this count, so infinite lives with three boxes give four slots of
    // a quarter each. If there is nothing to show, no slot is added and nothing is divided by
    // zero.
    const auto count = static_cast<float>(bundle.itemBoxData.size() + (hasLives ? 1 : 0));
    const auto addSlot = [&]() -> SceneObject& {
        // The number of slots already there is the new slot's index, so they fill from left to
        // right. The second of four spans 0.25 to 0.5 of the row, less 16 for the gap. Nothing but
        // slots may be added to the row, or the shares go wrong.
        const auto index = static_cast<float>(row.Object().ChildCount());
        return ui::AddRect(row, "Slot", {.anchors = {{index / count, 0}, {(index + 1) / count, 1}}, .size = {-16, 0}})
            .Object();
    };
    // The lives take the leftmost slot and get their cell at once, while the boxes below get only
    // positions.
    if (hasLives)
        card.infiniteLifeItem = Instantiate(card.itemBoxItemTemplate, addSlot()).GetComponent<UI::ShopItemUI>();
    // Exactly three boxes use the layout for three; every other number uses the one for four. Two
    // boxes thus leave two entries in layout4ItemPositions, so its length is the number of boxes
    // and not always four.
    auto& positions = bundle.itemBoxData.size() == 3 ? card.layout3ItemPositions : card.layout4ItemPositions;
    while (positions.size() < bundle.itemBoxData.size()) positions.emplace_back(addSlot());
}

bool HasExtras(const IAPBundleData& bundle) {
    // Has to agree with the count in AddExtras: true exactly when that would add at least one
    // slot.
    return bundle.infiniteLifeItemData.item || !bundle.itemBoxData.empty();
}

void AddBuyButton(IAPBundleUI& card, const ui::Place& place) {
    // Either way the button's label ends up in priceText, so later code need not know which kind
    // of button it is.
    if (card.bundleData->canPurchaseWithRwAd) {
        card.priceText = AddButton(card, "OnPurchaseWithAd", {Tone::Green, "Ad", "Free"}, place)
                             .OnClick(card, &IAPBundleUI::OnPurchaseWithAd)
                             .label;
    } else {
        card.priceText =
            AddButton(card, "OnPurchase", {.label = "$"}, place).OnClick(card, &IAPBundleUI::OnPurchase).label;
    }
}

}  // namespace

IAPBundleUI& AddBundleCard(ui::Node parent, std::string_view productId, const ui::Place& place) {
    const auto [card, window] = AddFramedCard(parent, productId, place);
    const ui::Place mainPlace = ui::At(ui::Anchor::kLeft, {132, 18}, {184, 184});
    AddIcon(window, "Rays", ui::At(ui::Anchor::kLeft, {132, 0}, {250, 250})).color = theme::kGold;
    AddMainReward(card, window, mainPlace, 66);

    // The rays end at 257 from the window's left edge, so the extras or the description start just
    // past them.
    const ui::Place beside = ui::Fill({.left = 262, .top = 24, .right = 22, .bottom = 26});
    if (HasExtras(*card.bundleData)) {
        AddExtras(card, window, beside);
    } else {
        AddBodyText(window, "Description", card.bundleData->mainItemData.item->itemDescription, 48, beside);
    }

    // Stretches with the card and keeps clear of the price button. On a card 980 wide the name
    // spans 45 to 635 and the button starts at 652; at 860 they are 515 and 532, with the same gap
    // of 17.
    const ui::Place namePlace{.anchors = {ui::Anchor::kBottomLeft, ui::Anchor::kBottomRight},
                              .position = {-150, kFootCentre + 4},
                              .size = {-390, 110}};
    card.bundleName = AddLabel(card, "bundleName", "", 62, namePlace);
    card.bundleName->align = ui::Anchor::kLeft;
    AddBuyButton(card, ui::At(ui::Anchor::kBottomRight, {-178, kFootCentre}, {300, kPriceHeight}));
    return card;
}

IAPBundleUI& AddSmallBundleCard(ui::Node parent, std::string_view productId, const ui::Place& place) {
    const auto [card, window] = AddFramedCard(parent, productId, place);
    // There is no room for a name or extras here, so a bundle with more than its main reward would
    // not show the rest.
    AddMainReward(card, window, ui::At({0, 18}, {186, 186}), 60);
    AddBuyButton(card, ui::At(ui::Anchor::kBottom, {0, kFootCentre}, {260, kPriceHeight}));
    return card;
}

void AddNoChargeNote(ui::Node parent, const ui::Place& place) {
    const ui::Image& pill = AddImage(parent, "Note", theme::Chrome("Pill"), place, theme::kNavy);
    ui::Text& note = AddLabel(pill, "Text", "Prices are for show: nothing is charged.", 36);
    note.color = kNoteColor;
    note.outline = {};
}

IAPBundleUI& AddBundleShowcase(ui::Node parent, std::string_view productId, std::string_view pitch) {
    IAPBundleUI& card = AddBareCard(parent, productId, ui::Fill());
    const Vec2 prize(0, -205);
    AddRays(card, ui::At(ui::Anchor::kTop, prize, {520, 520}));
    AddMainReward(card, card, ui::At(ui::Anchor::kTop, prize, {300, 300}), 96);
    AddTwinkles(card, ui::At(ui::Anchor::kTop, prize, {}), 230);

    // The extras span 216 to 416 above the foot, so the pitch has to end at 420. Without them it
    // may come down to 210, just over the button, whose top is at 194.
    const bool hasExtras = HasExtras(*card.bundleData);
    AddBodyText(card, "Pitch", pitch, 48,
                ui::Fill({.left = 40, .top = 400, .right = 40, .bottom = hasExtras ? 420.0f : 210.0f}));
    if (hasExtras) AddExtras(card, card, ui::At(ui::Anchor::kBottom, {0, 316}, {730, 200}));
    AddBuyButton(card, ui::At(ui::Anchor::kBottom, {0, 112}, {480, 164}));
    // The label's parent is the button, so the whole button pulses and not just its text.
    Pulse(card.priceText->Object().Parent(), 0.04f);
    // The negative height puts the note below the card's own foot, from 86 to 146 under it.
    AddNoChargeNote(card, ui::At(ui::Anchor::kBottom, {0, -116}, {790, 60}));
    return card;
}

}  // namespace app
