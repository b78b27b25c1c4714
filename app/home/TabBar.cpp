/*
 * Builds the bar at the foot of the menu: a base picture, one tab for each page and the indicator
 * of the chosen tab, all held by the `TabGroup` that it returns. A tab's place follows from how
 * many the group already has, so the order of the `AddTab` calls sets both the layout and the
 * indices.
 */
#include "app/home/TabBar.h"

#include "app/widgets/Widgets.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

constexpr int kTabCount = 2;
constexpr int kHomeTab = 1;
constexpr Color kRestingText = Color::Rgb(0xC4CEFF);

void AddTab(UI::TabGroup& group, std::string_view name) {
    // A float, so that the division by `kTabCount` keeps its fraction: the first tab spans 0 to
    // 0.5 of the bar, the second 0.5 to 1.
    const auto index = static_cast<float>(group.tabButtons.size());
    auto& tab = ui::Add<UI::TabButton>(group, fmt::format("{}TabButton", name),
                                       {.anchors = {{index / kTabCount, 0}, {(index + 1) / kTabCount, 1}}});
    MakeButton(tab).OnClick(tab, &UI::TabButton::OnClick);

    ui::Rect& icon = ui::AddRect(tab, "Icon", ui::At({0, 22}, {108, 108}));
    AddImage(icon, "Picture", theme::Icon(name));
    tab.iconSkeletonGraphic = icon.Object().AddComponent<animation::Animator>("TabIcons");
    tab.skinName = strings::ToLower(name);
    tab.anchorOffsetWhenActive = 30;
    tab.tabText = AddLabel(tab, "Label", name, 44, ui::BottomBand(72));
    tab.activeTextColor = kWhite;
    tab.inactiveTextColor = kRestingText;
    group.tabButtons.emplace_back(tab);
}

}  // namespace

UI::TabGroup& AddTabBar(ui::Node bar) {
    auto& group = ui::Add<UI::TabGroup>(bar, "tabGroup");
    // An index into `tabButtons`, so it must change if the tabs are added in another order.
    group.defaultTab = kHomeTab;
    ui::Image& base = AddImage(group, "Base", theme::Chrome("BottomBarNormal"), ui::Fill({.left = -60, .right = -60}));
    base.spansWindow = true;
    AddTab(group, "Shop");
    AddTab(group, "Home");

    // 0.75 is the middle of the second tab, (0.5 + 1) / 2, so the indicator starts at the default
    // one.
    const ui::Place chosen{
        .anchors = {{0.75f, 0}, {0.75f, 0}}, .pivot = ui::Anchor::kBottom, .size = {540, kTabBarHeight + 34}};
    group.selectedTabIndicator = AddImage(group, "Indicator", ui::Sprite("Art/Home/ChosenTab"), chosen).Object();
    return group;
}

}  // namespace app
