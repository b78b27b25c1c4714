/*
 * Supplies the shared parts of the developer screens: a full sheet with a scrolling list, and the
 * stacks, headings, rows and cells that fill it. Sizes flow down from the list: its content
 * stretches children to its width, stacks pass that width on, and cells take fractions of their
 * row. Heights go the other way, from rows up through the stacks that fit them.
 */
#include "app/debug/ConsoleWidgets.h"

namespace app::console {
namespace {

constexpr Color kSheetTop = Color::Rgb(0x2C3178);
constexpr Color kSheetBottom = Color::Rgb(0x1E2158);
constexpr Color kRowColor = Color::Rgb(0x12143A);
constexpr float kHeaderHeight = 170;
constexpr float kMargin = 36;
/// Keeps the list clear of the banner.
constexpr float kBottomMargin = 170;

}  // namespace

Sheet MakeSheet(SceneObject& screen, std::string_view title, std::string closeName, float footer) {
    // The backdrop also carries a Blocker, so the sheet stops input from reaching what lies behind
    // it.
    AddBackdrop(screen, kSheetTop, kSheetBottom).Object().AddComponent<ui::Blocker>();
    Sheet sheet;
    // Places are given by their centre: 456 less half of 840 is 36, so the title starts at
    // kMargin. The close button ends 36 from the right in the same way.
    sheet.title = AddLabel(screen, "Title", title, 60, ui::At(ui::Anchor::kTopLeft, {456, -88}, {840, 100}));
    sheet.title->align = ui::Anchor::kLeft;
    sheet.closeButton = AddButton(screen, std::move(closeName), {.tone = Tone::Red, .icon = "Close"},
                                  ui::At(ui::Anchor::kTopRight, {-92, -88}, {112, 116}));
    sheet.list = AddScrollList(screen, "List", 20, ui::Fill({kMargin, kHeaderHeight, kMargin, kBottomMargin + footer}));
    sheet.list->content->Object().GetComponent<ui::LayoutGroup>()->stretchesChildren = true;
    return sheet;
}

SceneObject& AddStack(ui::Node parent, std::string name, float spacing) {
    return MakeStack(parent->AddChild(std::move(name)), spacing).Object();
}

ui::LayoutGroup& MakeStack(SceneObject& object, float spacing) {
    // The size is left at zero because the width comes from the parent's layout and the height
    // from the children.
    ui::SetPlace(object, ui::Centered({}));
    auto& stack = object.AddComponent<ui::LayoutGroup>();
    stack.flow = ui::LayoutGroup::Flow::Column;
    stack.spacing = spacing;
    stack.stretchesChildren = true;
    stack.fitsChildren = true;
    return stack;
}

ui::Text& AddHeading(ui::Node parent, std::string name, std::string_view text) {
    // The zero size relies on a parent that stretches its children, such as the sheet's list.
    ui::Text& heading = AddLabel(parent, std::move(name), text, 46, ui::Centered({}));
    heading.color = theme::kGold;
    heading.align = ui::Anchor::kLeft;
    return heading;
}

// Only the height is set, as the stack around the row gives it a width. Call this before adding
// cells, so that the back image is the first child.
void MakeRow(SceneObject& row, float height) {
    ui::SetPlace(row, ui::Centered({0, height}));
    AddImage(row, "Back", theme::Chrome("Rounded"), ui::Fill(), kRowColor).borderScale = 0.5f;
}

ui::Text& AddCell(SceneObject& row, std::string name, float from, float to, Vec2 align) {
    // The size is added to the span between the anchors. In a row 1000 wide, a cell from 0 to 0.6
    // gets 600 - 48 = 552, with 24 free on both sides.
    const ui::Place place{.anchors = {{from, 0}, {to, 1}}, .size = {-48, 0}};
    ui::Text& cell = AddLabel(row, std::move(name), "", 34, place);
    cell.align = align;
    cell.outline = {};
    return cell;
}

}  // namespace app::console
