/*
 * Builds the popups that each offer a single bundle, and hands them to UniversalUI. Both are the
 * same SalePack around a showcase card and differ only in product and pitch.
 */
#include "app/shop/SalePopups.h"

#include "app/shop/BundleCard.h"
#include "app/widgets/Widgets.h"
#include "game/data/content/ShopCatalogue.h"
#include "game/ui/shop/SalePack.h"
#include "game/ui/shop/ShopNames.h"

namespace app {
namespace {

UI::SalePack& AddSalePack(UI::UniversalUI& universalUI, UI::MenuUI& menu, std::string_view productId,
                          std::string_view pitch) {
    // The popup takes its title from the catalogue, as the showcase card has no name label of its
    // own.
    const std::string& title = ShopCatalogue::Instance().Bundle(productId).bundleName;
    const Popup popup = AddPopup(universalUI, "SalePack", {.title = title, .size = {800, 960}, .frame = Tone::Purple});
    auto& sale = popup.root->AddComponent<UI::SalePack>();
    sale.universalUI = universalUI;
    sale.menuUI = menu;
    sale.iapBundleUI = AddBundleShowcase(popup.body, productId, pitch);
    // Marks this card as an offer in a popup; the cards on the shop page get isShopPack instead.
    sale.iapBundleUI->isRecommendationPack = true;
    AddCloseButton(popup).OnClick(sale, &UI::SalePack::Close);
    return sale;
}

}  // namespace

void AddSalePopups(UI::UniversalUI& universalUI, UI::MenuUI& menu) {
    // The fields are set only here, so each popup is built once per call and then reused.
    universalUI.starterSalePack =
        AddSalePack(universalUI, menu, UI::Products::kStarter, "A head start, just this once!");
    universalUI.removeAds2SalePack =
        AddSalePack(universalUI, menu, UI::Products::kRemoveAds2, "No more banners or ad breaks,\nand all of this:");
}

}  // namespace app
