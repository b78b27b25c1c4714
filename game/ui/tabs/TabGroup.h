#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Rect.h"
#include "game/ui/tabs/TabButton.h"

namespace Corvane::Quarrow::Scripts::UI {

/// A tab bar over a strip of pages. Choosing a tab slides its page to `center`.
class TabGroup final : public Component {
public:
    /// The strip that holds the pages side by side.
    Ref<ui::Rect> board;
    std::vector<Ref<TabButton>> tabButtons;
    Ref<TabButton> selectedTab;
    /// One page for each tab. A page's first child is its content, which is off while the page is out of sight.
    std::vector<Ref<ui::Rect>> objectsToSwap;
    Ref<SceneObject> center;
    /// Not 0: the first choice hides page 0.
    int defaultTab = 0;
    Ref<SceneObject> selectedTabIndicator;
    Event<int> OnTabSelectedEvent;

    void SelectTab(int index) { OnTabSelected(tabButtons.at(index)); }
    void OnTabSelected(Ref<TabButton> button);

    void Fields(FieldTable& table) override;

private:
    void Start() override;
    void LateUpdate() override;
    void FitIndicator();
    int IndexOf(Ref<TabButton> button) const;
    SceneObject& PageContent(int index) const { return objectsToSwap.at(index)->Object().Child(0); }
    /// The x at which the strip shows a page.
    float BoardXFor(int index) const;

    float _laidOutWidth = 0;
};

}  // namespace Corvane::Quarrow::Scripts::UI
