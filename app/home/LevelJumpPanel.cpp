/*
 * Builds a hidden panel of developer tools on the home page, with a field for a level's index, and
 * hands the panel and the field to the menu, whose methods the jump and editor buttons call.
 */
#include "app/home/LevelJumpPanel.h"

#include "app/home/HomeScenery.h"
#include "app/widgets/Widgets.h"

namespace app {

void AddLevelJumpPanel(UI::MenuUI& menu, ui::Node page) {
    using UI::MenuUI;
    ui::Image& panel =
        Hidden(AddImage(page, "cheatLevelPanel", theme::Chrome("Plaque"), ui::At(kHomeCentre, {0, -60}, {960, 300})));
    panel.Object().AddComponent<ui::Blocker>();
    menu.cheatLevelPanel = panel.Object();
    AddLabel(panel, "Title", "Level tools", 52, ui::TopBand(110));

    const ui::LayoutGroup& row = AddRow(panel, "Tools", 20, ui::Fill({.top = 90, .bottom = 30}));
    menu.cheatLevelInputField = AddTextField(row, "cheatLevelInputField", "Index", ui::Centered({280, 110}));
    // The cast picks the `CheatLevel` that takes no arguments, as the bare name of an overloaded
    // method would not say which one is meant.
    AddButton(row, "CheatLevel", {.label = "Jump"}, ui::Centered({270, 124}))
        .OnClick(menu, static_cast<void (MenuUI::*)()>(&MenuUI::CheatLevel));
    AddButton(row, "EnterLevelEditor", {.tone = Tone::Blue, .label = "Editor"}, ui::Centered({280, 124}))
        .OnClick(menu, &MenuUI::EnterLevelEditor);
    // Closing goes through the panel's own pop-in effect and not through the menu.
    AddButton(panel, "Close", {Tone::Red, "Close"}, ui::At(ui::Anchor::kTopRight, {-30, -20}, {100, 100}))
        .OnClick(PopIn(panel),
                 static_cast<void (Norviks::Runtime::UI::UIEffect::*)()>(&Norviks::Runtime::UI::UIEffect::Close));
}

}  // namespace app
