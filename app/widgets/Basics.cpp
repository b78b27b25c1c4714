/*
 * Builds the display-only widgets: images, texts, badges, bars and the rows and columns that
 * arrange them. The more specific builders start from the simpler ones and then change some
 * fields, so a change to AddImage or AddLabel reaches the widgets made from them. Badges and bars
 * take their inner measures from the height of the image just added, which is why the image is
 * placed before its content is made.
 */
#include "app/widgets/Basics.h"

namespace app {

ui::Image& AddImage(ui::Node parent, std::string name, ui::Sprite sprite, const ui::Place& place, Color color) {
    auto& image = ui::Add<ui::Image>(parent, std::move(name), place);
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

ui::Image& AddIcon(ui::Node parent, std::string_view icon, const ui::Place& place) {
    return AddImage(parent, std::string(icon), theme::Icon(icon), place);
}

ui::Image& AddBackdrop(ui::Node parent, Color top, Color bottom) {
    // Without a sprite only the colours show. The image's own colour becomes the top of the
    // gradient.
    ui::Image& backdrop = AddImage(parent, "Backdrop", {}, ui::Fill(), top);
    backdrop.bottomColor = bottom;
    backdrop.spansWindow = true;
    return backdrop;
}

ui::Text& AddLabel(ui::Node parent, std::string name, std::string_view text, float fontSize, const ui::Place& place) {
    auto& label = ui::Add<ui::Text>(parent, std::move(name), place);
    label.SetText(text);
    label.fontSize = fontSize;
    label.outline = theme::kOutline;
    return label;
}

ui::Text& AddBodyText(ui::Node parent, std::string name, std::string_view text, float fontSize,
                      const ui::Place& place) {
    // Starts as a label and then replaces its colour and outline, so only the text coloured by
    // tags keeps an outline.
    ui::Text& body = AddLabel(parent, std::move(name), text, fontSize, place);
    body.color = theme::kInk;
    body.outline = {};
    body.accentOutline = {theme::kNavy, 0.07f, 0.03f};
    body.wraps = true;
    return body;
}

ui::Text& AddBadge(ui::Node parent, std::string name, Tone tone, std::string_view text, const ui::Place& place) {
    ui::Image& badge = AddImage(parent, std::move(name), theme::Chrome("Badge", tone), place);
    const float height = badge.Rect().Height();
    const float rim = height * 0.1f;
    // A badge 100 high gets text of size 56, with 10 left free at each side and 6 at the bottom.
    // The lower inset lifts the text a little above the middle.
    return AddLabel(badge, "Label", text, height * 0.56f, ui::Fill({.left = rim, .right = rim, .bottom = rim * 0.6f}));
}

ui::Image& AddBar(ui::Node parent, std::string name, Tone tone, const ui::Place& place) {
    ui::Image& track = AddImage(parent, std::move(name), theme::Chrome("Track"), place);
    const float rim = track.Rect().Height() * 0.1f;
    // The insets run left, top, right, bottom. In a track 40 high the fill keeps 4 from the rim,
    // and 5.2 at the bottom. The caller gets the fill; the track is its parent.
    return AddImage(track, "Fill", theme::Chrome("Fill", tone), ui::Fill({rim, rim, rim, rim * 1.3f}));
}

ui::LayoutGroup& AddRow(ui::Node parent, std::string name, float spacing, const ui::Place& place) {
    auto& row = ui::Add<ui::LayoutGroup>(parent, std::move(name), place);
    row.spacing = spacing;
    return row;
}

ui::LayoutGroup& AddColumn(ui::Node parent, std::string name, float spacing, const ui::Place& place) {
    // Differs from a row only in its flow, which is set after the group has been made.
    ui::LayoutGroup& column = AddRow(parent, std::move(name), spacing, place);
    column.flow = ui::LayoutGroup::Flow::Column;
    return column;
}

}  // namespace app
