/*
 * Builds two columns of shortcut buttons on the home page, with the offers on the right and the
 * season and the community on the left. Each button starts from the same face, bobbing icon and
 * caption, and then gets the component that runs it. The offers and the season are also gated:
 * they start hidden and join a list in the menu, which checks whether they may show. The sale
 * packs and the mini shop come from the menu's `universalUI`, which must hold them before this
 * runs.
 */
#include "app/home/Shortcuts.h"

#include "app/season/SeasonPanel.h"
#include "app/season/SeasonPopups.h"
#include "app/widgets/Widgets.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/economy/MinishopPanel.h"
#include "game/ui/effects/UIJiggleUpDown.h"
#include "game/ui/home/FacebookBtn.h"
#include "game/ui/season/LunetShortcutButton.h"
#include "game/ui/shop/RemoveAdsShortcutButton.h"
#include "game/ui/shop/SalePack.h"
#include "game/ui/shop/ShopNames.h"
#include "game/ui/shop/StarterPackShortcutButton.h"

namespace app {
namespace {

constexpr int kFirstOfferLevel = 18;
constexpr Vec2 kShortcutSize{190, 226};

struct Shortcut {
    ButtonParts button;
    Ref<ui::Image> face;
    Ref<ui::Text> caption;
};

// Shortcuts stack from the top of the column, so a hidden one at the end leaves its gap at the
// bottom.
ui::LayoutGroup& AddSide(ui::Node page, std::string name, Vec2 corner, float x) {
    ui::LayoutGroup& side = AddColumn(page, std::move(name), 34, ui::At(corner, {x, -640}, {kShortcutSize.x, 800}));
    side.align = ui::Anchor::kTop;
    return side;
}

// Gives back the parts that the callers still have to wire. The face stops 36 units above the
// bottom while the caption's pill is 62 high, so the pill overlaps the face by 26 units.
Shortcut AddShortcut(ui::Node side, std::string name, const ButtonLook& look) {
    const ButtonParts button = MakeButton(ui::AddRect(side, std::move(name), ui::Centered(kShortcutSize)));
    PopIn(button);
    ui::Image& face =
        AddImage(button, "Face", theme::Chrome("Button", look.tone), ui::Fill({.left = 4, .right = 4, .bottom = 36}));
    auto& bob = AddIcon(face, look.icon, ui::At({0, 16}, {140, 140})).Object().AddComponent<UI::UIJiggleUpDown>();
    bob.duration = 3;
    bob.vibrato = 2;

    ui::Image& pill = AddImage(button, "Caption", theme::Chrome("Track"), ui::BottomBand(62));
    return {button, face, AddLabel(pill, "Text", look.label, 38, ui::Fill({.left = 12, .right = 12}))};
}

/// It is hidden until the menu first checks it.
template <class Button>
Button& MakeGated(UI::MenuUI& menu, const Shortcut& shortcut) {
    // `Hidden` acts on the button's own object, so the picture, icon and caption disappear with
    // it. The menu's list keeps the order of these calls, and that is the order of the checks.
    auto& gated = Hidden(shortcut.button.button->Object().AddComponent<Button>());
    menu.homeShortcutButtons.emplace_back(gated);
    return gated;
}

/// The shop and the mini shop sell the same goods, and a shortcut that outlived a sale there would open an empty popup.
void RecheckAfterSales(UI::MenuUI& menu, UI::HomeShortcutButton& shortcut, std::string_view products) {
    // The search runs once, so both screens must have their cards by now; a card added later would
    // not recheck the shortcut.
    for (SceneObject* screen : {&menu.Object(), &menu.universalUI->miniShopPanel->Object()}) {
        // A closed screen's cards are inactive, and a plain search would pass them over.
        for (const auto card : screen->GetComponentsInChildren<UI::IAPBundleUI>(Inactive::Include)) {
            // `products` is a prefix, so one call can cover a whole family of product ids as well
            // as a single one.
            if (card->bundleData->productId.starts_with(products))
                card->OnPurchaseEventWired.Add(&shortcut, &UI::HomeShortcutButton::CheckButtonStatus);
        }
    }
}

// Joins a gated button to its sale pack: a tap calls the pack's `Init`, and a purchase of a
// product whose id starts with `products` makes the button check itself again.
template <class Button>
void AddOfferShortcut(UI::MenuUI& menu, ui::Node side, const ButtonLook& look, UI::SalePack& offer,
                      std::string_view products) {
    const Shortcut shortcut = AddShortcut(side, ShortTypeName<Button>(), look);
    shortcut.button.OnClick(offer, &UI::SalePack::Init);
    Button& gated = MakeGated<Button>(menu, shortcut);
    // Set on top of the button's own conditions, so both offers wait for the same level, 18.
    gated.minimumTrueLevelRequired = kFirstOfferLevel;
    RecheckAfterSales(menu, gated, products);
}

// The look has no label, because the caption becomes the season's countdown. The panel is made
// before the start popup, which takes a reference to it, and before the button, which opens it.
void AddSeasonShortcut(UI::MenuUI& menu, ui::Node side) {
    const Shortcut shortcut = AddShortcut(side, "LunetShortcutButton", {Tone::Purple, "Star"});
    auto& season = MakeGated<UI::LunetShortcutButton>(menu, shortcut);
    season.lunetPanel = AddSeasonPanel(*menu.universalUI);
    season.lunetStartPanel = AddSeasonStartPopup(menu, *season.lunetPanel);
    season.lunetEndPanel = AddSeasonEndPopup(menu);
    shortcut.button.OnClick(*season.lunetPanel, &UI::Lunet::Open);

    season.timeLeftText = shortcut.caption;
    season.currentProgressImage =
        AddBar(shortcut.button, "Progress", Tone::Green, ui::At(ui::Anchor::kBottom, {0, 82}, {136, 30}));
    season.unclaimedCountText =
        AddBadge(shortcut.button, "Unclaimed", Tone::Red, "", ui::At(ui::Anchor::kTopRight, {-14, -14}, {72, 72}));
    // The badge gives back its text, so the pulse goes on the text's parent to move the red ground
    // and the number together.
    Pulse(season.unclaimedCountText->Object().Parent(), 0.12f);
}

// Unlike the others, this button is not gated: it never joins the menu's list and shows from the
// start.
void AddCommunityButton(ui::Node side) {
    const Shortcut shortcut = AddShortcut(side, "FacebookBtn", {Tone::Blue, "Community", "Join us"});
    auto& community = shortcut.button.button->Object().AddComponent<UI::FacebookBtn>();
    shortcut.button.OnClick(community, &UI::FacebookBtn::OnClick);
    community.likeText = shortcut.caption;
    ui::Image& coin = AddIcon(shortcut.button, "Coin", ui::At(ui::Anchor::kTopRight, {-14, -14}, {84, 84}));
    AddLabel(coin, "Amount", fmt::format("+{}", UI::kCommunityReward), 38, ui::Inset(-10));
    // The amount is a child of the coin, so switching off this one object removes both.
    community.claimCoin = coin.Object();
}

}  // namespace

void AddShortcuts(UI::MenuUI& menu, ui::Node page) {
    // The two offsets are equal with opposite signs, which mirrors the columns about the middle of
    // the page.
    const ui::LayoutGroup& left = AddSide(page, "LeftShortcuts", ui::Anchor::kTopLeft, 132);
    const ui::LayoutGroup& right = AddSide(page, "RightShortcuts", ui::Anchor::kTopRight, -132);
    AddOfferShortcut<UI::StarterPackShortcutButton>(menu, right, {Tone::Orange, "Gift", "Starter"},
                                                    *menu.universalUI->starterSalePack, UI::Products::kStarter);
    AddOfferShortcut<UI::RemoveAdsShortcutButton>(menu, right, {Tone::Orange, "NoAds", "No Ads"},
                                                  *menu.universalUI->removeAds2SalePack,
                                                  UI::Products::kRemoveAdsFamily);
    // Checked after the offers, so that none of them comes between a season's start and its panel.
    AddSeasonShortcut(menu, left);
    // Without an address for the community there is nothing to open, so the button is not made at
    // all.
    if (!UI::WebLinks::Instance().communityUrl.empty()) AddCommunityButton(left);
}

}  // namespace app
