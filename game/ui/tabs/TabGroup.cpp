/*
 * Keeps the chosen tab, the strip of pages and the indicator in step. Clicks and `SelectTab` both
 * end in `OnTabSelected`, which switches the new page on, slides the strip and hides the old page
 * when the slide ends. `LateUpdate` puts strip and indicator back in place when the strip's width
 * changes.
 */
#include "game/ui/tabs/TabGroup.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void TabGroup::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, board, tabButtons, objectsToSwap, center, defaultTab, selectedTabIndicator);
    table.AddOptional("selectedTab", selectedTab);
}

void TabGroup::Start() {
    After(this, 0, [this] {
        SelectTab(defaultTab);
        // Has to follow the choice, since the width is taken from `selectedTab`.
        FitIndicator();
    });
}

void TabGroup::OnTabSelected(Ref<TabButton> button) {
    if (button == selectedTab) return;
    const int oldIndex = selectedTab ? IndexOf(selectedTab) : 0;
    const int index = IndexOf(button);
    // Switched on before the slide, so that the page has its content while it moves into view.
    PageContent(index).SetActive(true);
    selectedTab = button;
    // All tabs are switched off first, so the old one sinks before the new one rises.
    for (Ref<TabButton> tab : tabButtons) tab->SetActive(false);
    button->SetActive(true);

    tween::Kill(selectedTabIndicator);
    tween::Kill(board->Object());
    tween::MoveX(selectedTabIndicator, button->Object().Position().x, kSlideSeconds);
    selectedTabIndicator->SetSiblingIndex(index + 1);
    tween::MoveX(board->Object(), BoardXFor(index), kSlideSeconds).BindTo(this).OnComplete([this, oldIndex] {
        PageContent(oldIndex).SetActive(false);
    });
    OnTabSelectedEvent.Raise(index);
}

/// A window can change its proportions, which moves the pages and tabs from under the strip and the indicator.
void TabGroup::LateUpdate() {
    // A running slide is left to finish. The new width is not recorded until then, so the
    // correction still comes on a later frame.
    if (!selectedTab || board->Width() == _laidOutWidth || tween::IsTweening(board->Object())) return;
    _laidOutWidth = board->Width();
    tween::MoveX(board->Object(), BoardXFor(IndexOf(selectedTab)), 0);
    tween::MoveX(selectedTabIndicator, selectedTab->Object().Position().x, 0);
    FitIndicator();
}

void TabGroup::FitIndicator() {
    ui::Rect& indicator = ui::Rect::Of(*selectedTabIndicator);
    indicator.SetSize({ui::Rect::Of(selectedTab->Object()).Width(), indicator.Height()});
}

int TabGroup::IndexOf(Ref<TabButton> button) const {
    // A button that is not in the list gives the list's size, one past the last index.
    return static_cast<int>(std::ranges::find(tabButtons, button) - tabButtons.begin());
}

float TabGroup::BoardXFor(int index) const {
    // Moves the strip by the gap between page and center. With the strip at 100, the center at 500
    // and the page at 900, the result is -300: the page moves by -400 and lands on 500.
    return board->Object().Position().x + center->Position().x - objectsToSwap.at(index)->Object().Position().x;
}

}  // namespace Corvane::Quarrow::Scripts::UI
