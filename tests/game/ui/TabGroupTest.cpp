/*
 * Tests how a tab bar slides between its pages, hides the page it left and animates its icons. The
 * fixture builds the group by hand and runs it for a second, so each test begins with the default
 * tab settled. A test then selects tabs or resizes the window and lets RunSeconds carry the
 * movement to a chosen point, reading which pages are shown, where they stand or which clip plays.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/ui/tabs/TabGroup.h"
#include "tests/support/Frames.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using testing::ElementsAre;
using testing::RunSeconds;

// The lengths matter: idle ends at 0.8, so the loop is running after the second the fixture waits,
// while the Back clip of 5 is still playing when a test looks a second later.
constexpr std::string_view kIconClips = R"({"tab/idle_01": {"length": 0.8, "tracks": {}},
    "tab/idle_01_loop": {"length": 1, "tracks": {}}, "tab/idle_01_Back": {"length": 5, "tracks": {}}})";

/// Three tabs, of which the middle one is chosen at first.
class TabBar : public testing::Test {
protected:
    TabBar() {
        Screen::SetSize({540, 960});
        SceneObject& root = ui::CreateCanvas("Tabs").Object();
        // Kept inactive while it is built, so the group starts up with its tabs, pages and
        // listener in place.
        root.SetActive(false);
        group = root.AddComponent<TabGroup>();
        group->board = ui::AddRect(root, "Board");
        group->center = root;
        group->defaultTab = 1;
        group->selectedTabIndicator = ui::AddRect(root, "Indicator", ui::Centered({10, 10})).Object();
        for (float index : {0.f, 1.f, 2.f}) AddTab(index);
        group->OnTabSelectedEvent.Add(Owner::None(), [this](int index) { chosen.push_back(index); });
        root.SetActive(true);
        RunSeconds(1);
    }

    void AddTab(float index) {
        ui::Rect& page = ui::AddRect(group->board, "Page", {.anchors = {{index, 0}, {index + 1, 1}}});
        // Starts with the first page shown, though the middle tab is the default, so the group
        // itself has to put this right.
        ui::AddRect(page, "Content").Object().SetActive(index == 0);
        group->objectsToSwap.emplace_back(page);

        auto& tab = ui::Add<TabButton>(group, "Tab", {.anchors = {{index / 3, 0}, {(index + 1) / 3, 0.1f}}});
        tab.iconSkeletonGraphic =
            ui::AddRect(tab, "Icon").Object().AddComponent<animation::Animator>(animation::ClipSet::Parse(kIconClips));
        tab.skinName = "tab";
        tab.tabText = ui::Add<ui::Text>(tab, "Label");
        group->tabButtons.emplace_back(tab);
    }

    std::vector<bool> ShownPages() const {
        std::vector<bool> shown;
        for (Ref<ui::Rect> page : group->objectsToSwap) shown.push_back(page->Object().Child(0).IsActiveSelf());
        return shown;
    }

    float PageX(int index) const { return group->objectsToSwap[index]->Object().Position().x; }
    std::string_view IconState(int index) const {
        return group->tabButtons[index]->iconSkeletonGraphic->CurrentState();
    }

    Ref<TabGroup> group;
    std::vector<int> chosen;
};

TEST_F(TabBar, SlidesToTheChosenPageAndOnlyThenHidesTheOldOne) {
    EXPECT_THAT(ShownPages(), ElementsAre(false, true, false));
    EXPECT_EQ(IconState(1), "tab/idle_01_loop");

    group->SelectTab(1);
    group->tabButtons[2]->OnClick();
    EXPECT_THAT(ShownPages(), ElementsAre(false, true, true));
    RunSeconds(0.35);
    EXPECT_THAT(ShownPages(), ElementsAre(false, false, true));
    EXPECT_NEAR(PageX(2), 0, 0.01);
    EXPECT_NEAR(group->selectedTabIndicator->Position().x, 360, 0.01);
    // Tab 1 is reported once, though it is both the default and selected again.
    EXPECT_THAT(chosen, ElementsAre(1, 2));
}

TEST_F(TabBar, GoingBackMidSlideKeepsThePageAndNeverStartsTheLeftTabsLoop) {
    group->SelectTab(0);
    RunSeconds(0.15);
    // Turns back before the slide is over; the slide that was given up must not hide page 1 at its
    // end.
    group->SelectTab(1);
    RunSeconds(1);
    EXPECT_THAT(ShownPages(), ElementsAre(false, true, false));
    EXPECT_EQ(IconState(0), "tab/idle_01_Back");
}

TEST_F(TabBar, KeepsThePageCentredWhenTheWindowChanges) {
    Screen::SetSize({1280, 720});
    RunSeconds(0.1);
    EXPECT_NEAR(PageX(1), 0, 0.01);
    EXPECT_NEAR(ui::Rect::Of(*group->selectedTabIndicator).Width(), 480, 0.01);
}

}  // namespace

}  // namespace Corvane::Quarrow::Scripts::UI
