/*
 * Builds the scrolling list and the text field. A list is a clipped view around a column that
 * grows with its rows. A text field is a track image with a hint, a text and a caret, all linked
 * to the control that runs them.
 */
#include "app/widgets/Inputs.h"

#include "engine/ui/Clip.h"

namespace app {
namespace {

constexpr Color kHintColor = kWhite.WithAlpha(0.4f);
constexpr float kCaretWidth = 4;

// Hint and typed text share this builder, so they line up exactly. In a field 100 high the text
// has size 48, with 36 free on the left and 30 on the right. Rich text is off, so that typed tags
// appear as plain characters.
ui::Text& AddFieldText(ui::TextField& field, std::string name, std::string_view content) {
    const float height = field.Rect().Height();
    const ui::Place inside = ui::Fill({.left = height * 0.36f, .right = height * 0.3f});
    ui::Text& text = AddLabel(field, std::move(name), content, height * 0.48f, inside);
    text.align = ui::Anchor::kLeft;
    text.outline = {};
    text.isRich = false;
    return text;
}

}  // namespace

ui::ScrollView& AddScrollList(ui::Node parent, std::string name, float spacing, const ui::Place& place,
                              ui::Insets padding) {
    auto& view = ui::Add<ui::ScrollView>(parent, std::move(name), place);
    view.Object().AddComponent<ui::Clip>();

    // The column starts with no height and takes its height from its rows, through `fitsChildren`.
    ui::LayoutGroup& column = AddColumn(view, "Content", spacing, ui::TopBand(0));
    column.padding = padding;
    column.fitsChildren = true;
    view.content = column.Rect();
    return view;
}

ui::TextField& AddTextField(ui::Node parent, std::string name, std::string_view hint, const ui::Place& place) {
    auto& field =
        AddImage(parent, std::move(name), theme::Chrome("Track"), place).Object().AddComponent<ui::TextField>();
    ui::Text& placeholder = AddFieldText(field, "Hint", hint);
    placeholder.color = kHintColor;
    field.placeholder = placeholder.Object();
    field.label = AddFieldText(field, "Text", "");
    // As a child of the text, the caret is placed relative to it, and it is as high as the font.
    // It starts hidden.
    field.caret =
        Hidden(AddImage(field.label, "Caret", {}, ui::Centered({kCaretWidth, field.label->fontSize}))).Object();
    return field;
}

}  // namespace app
