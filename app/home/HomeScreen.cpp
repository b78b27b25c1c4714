/*
 * Puts the home screen together and links its parts to MenuUI, which shows and moves them.
 * Backdrop, pages and bars start out hidden and do not play by themselves; the menu brings them
 * in. The order in AddHomeScreen matters twice: later children lie on top, and some steps read
 * what earlier ones stored. The shared popups belong to the universal UI and not to the menu,
 * though the buttons of the currency bar call the menu.
 */
#include "app/home/HomeScreen.h"

#include "app/home/HomePage.h"
#include "app/home/HomeScenery.h"
#include "app/home/HomeStage.h"
#include "app/home/LevelJumpPanel.h"
#include "app/home/Shortcuts.h"
#include "app/home/TabBar.h"
#include "app/loading/LoadingScreens.h"
#include "app/popups/CurrencyBar.h"
#include "app/popups/SettingsPopup.h"
#include "app/shop/RewardReveal.h"
#include "app/shop/SalePopups.h"
#include "app/shop/ShopPage.h"
#include "app/widgets/Widgets.h"
#include "engine/ui/Clip.h"
#include "framework/ui/effects/UIFadeUp.h"
#include "framework/ui/effects/UIHidableToEdge.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/hud/GameplayUI.h"

namespace app {
namespace {

using Norviks::Runtime::UI::UIEffect;
using UI::MenuUI;

constexpr float kBarSeconds = 0.35f;
constexpr float kTopBarHeight = 200;
/// Far enough for the raised icon of the chosen tab to leave the screen too.
constexpr float kBarTravel = 340;

/// A bar that the menu slides in from beyond the edge, `direction` being 1 for the top and -1 for the bottom.
UIEffect& AddSlidingBar(MenuUI& menu, std::string name, const ui::Place& place, float direction) {
    auto& bar = Hidden(ui::Add<Norviks::Runtime::UI::UIHidableToEdge>(menu, std::move(name), place));
    // Without this the bar would slide in as soon as it is enabled, and not when the menu asks for
    // it.
    bar.autoPlay = false;
    // The top bar hides at 340 and the bottom bar at -340, measured from the place where each
    // rests.
    bar.hiddenPosition = {0, direction * kBarTravel};
    bar.duration = kBarSeconds;
    bar.useFade = true;
    return bar;
}

void AddBackground(MenuUI& menu) {
    menu.backgroundImage = Hidden(ui::Add<ui::CanvasGroup>(menu, "backgroundImage"));
    AddHomeScenery(menu.backgroundImage);
    // The stage is centred on the same point as the scenery, so the modelled hole sits in the
    // painted clearing.
    menu.menuAnim = AddHomeStage(menu.backgroundImage, ui::At(kHomeCentre, {}, {1080, 700}));
}

/// The shop lies to the left of the home page, which is in view.
void AddPages(MenuUI& menu, UI::TabGroup& group) {
    menu.tabs = Hidden(ui::Add<Norviks::Runtime::UI::UIFadeUp>(menu, "tabs"));
    menu.tabs->autoPlay = false;
    menu.tabs->Object().AddComponent<ui::CanvasGroup>();
    // Cuts off the page that is out of view, as the shop lies one full width beside the home page.
    menu.tabs->Object().AddComponent<ui::Clip>();
    group.center = menu.tabs->Object();
    // Both pages hang from this one object, so moving it by a page's width brings the other into
    // view.
    group.board = ui::AddRect(menu.tabs, "Pages");

    // Anchors from -1 to 0 make the shop as wide as the view at any window size, with its right
    // edge on the left edge of the home page.
    ui::Rect& shop = ui::AddRect(group.board, "Shop", {.anchors = {{-1, 0}, {0, 1}}});
    ui::Rect& home = ui::AddRect(group.board, "Home");
    // The positions count: the shop is 0 and the home page 1, from left to right as they lie on
    // the board.
    group.objectsToSwap = {shop, home};
    Hidden(AddShopPage(shop));
    ui::Rect& content = ui::AddRect(home, "Content");
    AddLevelTree(menu, content);
    AddPlayButton(menu, content);
    AddShortcuts(menu, content);
    AddLevelJumpPanel(menu, content);
}

void AddTopBar(MenuUI& menu) {
    menu.topBar = AddSlidingBar(menu, "topBar", ui::TopBand(kTopBarHeight), 1);
    AddButton(menu.topBar, "OpenSetting", {Tone::Blue, "Gear"}, ui::At(ui::Anchor::kTopRight, {-100, -106}, {124, 130}))
        .OnClick(menu, &MenuUI::OpenSetting);
}

void AddSharedPopups(MenuUI& menu, UI::UniversalUI& universalUI) {
    const CurrencyBar bar = AddCurrencyBar(universalUI);
    bar.livesButton.OnClick(menu, &MenuUI::OpenAddMoveLive);
    bar.coinsButton.OnClick(menu, &MenuUI::OpenShop);
    universalUI.currencyBox = bar.root;
    universalUI.coinBox = bar.coinBox;

    // Reaches the HUD through the menu's manager, so that field must be set before this function
    // is called.
    AddSettingsPanel(universalUI, *menu.menuManager->gameplayUI.As<UI::GameplayUI>());
    AddSalePopups(universalUI, menu);
    AddRewardReveal(universalUI);
}

}  // namespace

void AddHomeScreen(const GameSceneParts& parts) {
    auto& menu = ui::Add<MenuUI>(parts.screens, "MenuUI");
    menu.Object().AddComponent<ui::CanvasGroup>();
    menu.universalUI = parts.universalUI;
    menu.menuManager = parts.menuManager;
    parts.menuManager.menuUI = menu;
    // Comes after the links above, because the settings panel is built with the HUD found through
    // menuManager.
    AddSharedPopups(menu, parts.universalUI);

    menu.curtain = AddCurtain();
    AddBackground(menu);
    // The bottom bar is built before the pages, since AddPages needs the tab group that is made in
    // it. That puts the pages above the bar at first, which the sibling index below corrects.
    menu.bottomBar = AddSlidingBar(menu, "bottomBar", ui::BottomBand(kTabBarHeight), -1);
    menu.tabGroup = AddTabBar(menu.bottomBar);
    AddPages(menu, *menu.tabGroup);
    // The pages scroll and slide beneath the bars.
    menu.tabs->Object().SetSiblingIndex(menu.bottomBar->Object().SiblingIndex());
    // Added last, so it lies over the pages without any reordering.
    AddTopBar(menu);
}

}  // namespace app
