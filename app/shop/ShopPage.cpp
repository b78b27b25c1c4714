/*
 * Builds the shop page as one scrolling list of headings and shelves, behind a roof and an awning
 * that stay in place. Shelves are grids that wrap their cards and grow with them, so adding a
 * product takes only another card. The order of the calls is the order on the page, and it also
 * decides what is drawn over what.
 */
#include "app/shop/ShopPage.h"

#include "app/home/TabBar.h"
#include "app/shop/BundleCard.h"
#include "app/widgets/Widgets.h"
#include "game/ui/shop/ShopNames.h"

namespace app {
namespace {

constexpr Color kWallTop = Color::Rgb(0x343C9C);
constexpr Color kWallBottom = Color::Rgb(0x5560CC);
constexpr Color kRoofTop = Color::Rgb(0x5E9BFA);
constexpr Color kRoofBottom = Color::Rgb(0x3C6FE4);
constexpr float kRoofHeight = 196;
constexpr float kAwningHeight = 150;
constexpr float kSpacing = 22;

// Product ids, which have to match the catalogue, in the order in which they fill the shelf.
constexpr std::string_view kCoinBundles[] = {"wenmar.daily.rw", "wenmar.coins1", "wenmar.coins2",
                                             "wenmar.coins3",   "wenmar.coins4", "wenmar.coins5"};

SceneObject& AddHeading(ui::Node list, std::string name, Tone tone, std::string_view title) {
    // AddRibbon gives something inside the ribbon, so the parent is returned: hiding it hides the
    // whole heading.
    return *AddRibbon(list, std::move(name), tone, title, ui::Centered({640, 140})).Object().Parent();
}

ui::LayoutGroup& AddShelf(ui::Node list, std::string name) {
    // One wide card of 980 fills a row, and so do three small ones: 3 * 312 + 2 * 22 = 980. The
    // shelf is one wider than that. Its height of 0 grows through fitsChildren.
    ui::LayoutGroup& shelf = AddRow(list, std::move(name), kSpacing, ui::Centered({kBundleCardSize.x + 1, 0}));
    shelf.flow = ui::LayoutGroup::Flow::Grid;
    shelf.fitsChildren = true;
    return shelf;
}

void AddRoof(ui::Node shop) {
    AddImage(shop, "Roof", {}, ui::TopBand(kRoofHeight), kRoofTop).bottomColor = kRoofBottom;
    ui::Place below = ui::TopBand(kAwningHeight);
    // Hangs the awning from the roof's lower edge, so it covers 196 to 346 from the top.
    below.position.y = -kRoofHeight;
    AddImage(shop, "Awning", ui::Sprite("Art/Shop/Awning"), below).keepsProportions = false;
}

}  // namespace

UI::ShopTab& AddShopPage(ui::Node page) {
    auto& shop = ui::Add<UI::ShopTab>(page, "ShopTab");
    AddImage(shop, "Wall", {}, ui::Fill(), kWallTop).bottomColor = kWallBottom;
    // The list's window starts at 271, halfway down the awning, and the content's own top padding
    // of 75 brings the first entry to 346, just clear of it. Scrolled entries thus vanish behind
    // the awning and not at a visible line.
    const ui::Place between = ui::Fill({.top = kRoofHeight + kAwningHeight / 2, .bottom = kTabBarHeight - 10});
    const Ref<ui::Rect> list =
        AddScrollList(shop, "List", kSpacing, between, {.top = kAwningHeight / 2, .bottom = 100}).content;
    // Has to follow the list, so that the awning is drawn over the entries that scroll beneath it.
    AddRoof(shop);

    AddNoChargeNote(list, ui::Centered({790, 60}));

    const ui::LayoutGroup& offers = AddShelf(list, "Offers");
    AddBundleCard(offers, UI::Products::kStarter);
    AddBundleCard(offers, UI::Products::kPremiumPass);

    // Heading and shelf are both kept, so that the shop can hide the section as a whole.
    shop.noAdTitle = AddHeading(list, "noAdTitle", Tone::Red, "No Ads");
    shop.noAdCategory = AddShelf(list, "noAdCategory").Object();
    AddBundleCard(shop.noAdCategory, UI::Products::kRemoveAds2);
    AddBundleCard(shop.noAdCategory, UI::Products::kRemoveAds1);

    AddHeading(list, "CoinsTitle", Tone::Orange, "Coins");
    const ui::LayoutGroup& coins = AddShelf(list, "Coins");
    for (std::string_view productId : kCoinBundles) AddSmallBundleCard(coins, productId);

    // Has to come after the last card is added, because it marks only the cards that exist by now.
    for (Ref<UI::IAPBundleUI> card : shop.Object().GetComponentsInChildren<UI::IAPBundleUI>()) card->isShopPack = true;
    return shop;
}

}  // namespace app
