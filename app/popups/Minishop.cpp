/*
 * Builds the panel that offers coins to a player who is short of them, and stores it in the
 * UniversalUI. A column holds the header with its close button, the starter bundle, a row of three
 * coin packs and a note.
 */
#include "app/popups/Minishop.h"

#include "app/shop/BundleCard.h"
#include "app/widgets/Widgets.h"
#include "game/ui/economy/MinishopPanel.h"
#include "game/ui/shop/ShopNames.h"

namespace app {
namespace {

// One small card is made for each id, in this order.
constexpr const char* kCoinPacks[] = {"wenmar.coins1", "wenmar.coins2", "wenmar.coins3"};

void AddHeader(UI::MinishopPanel& shop, ui::Node parent) {
    ui::Rect& header = ui::AddRect(parent, "Header", ui::Centered({kBundleCardSize.x, 200}));
    AddRibbon(header, "Ribbon", Tone::Orange, "Need more coins?", ui::Centered({860, 200}));
    AddButton(header, "Close", {Tone::Red, "Close"}, ui::At(ui::Anchor::kRight, {-50, 0}, {116, 116}))
        .OnClick(shop, &UI::MinishopPanel::Close);
}

}  // namespace

void AddMinishop(UI::UniversalUI& universalUI) {
    const Overlay overlay = AddOverlay(universalUI, "MinishopPanel");
    // It stands over another popup, which would show between its cards.
    overlay.blocker->color = Color::Rgb(0x3A45A8);
    overlay.blocker->bottomColor = theme::kNavy;
    auto& shop = overlay.root->AddComponent<UI::MinishopPanel>();
    shop.universalUI = universalUI;

    ui::LayoutGroup& column = AddColumn(overlay.panel, "Offers", 24, ui::Fill({.top = 150}));
    AddHeader(shop, column);
    AddBundleCard(column, UI::Products::kStarter);
    // The row takes the size of one full bundle card, which the small cards share.
    ui::LayoutGroup& packs = AddRow(column, "CoinPacks", 22, ui::Centered(kBundleCardSize));
    for (const char* productId : kCoinPacks) AddSmallBundleCard(packs, productId);
    AddNoChargeNote(column, ui::Centered({790, 60}));
    universalUI.miniShopPanel = shop;
}

}  // namespace app
