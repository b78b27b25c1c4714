/*
 * Arranges child rectangles in lines, in a fixed order: collect, size, break into lines, fit the
 * group, place. Sizes must be final before lines are broken, and the group's own size before
 * anything is placed. Nested groups are rebuilt while their parent sizes them, so inner results
 * reach the outer layout in the same pass.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine::ui {

void LayoutGroup::RebuildAll(SceneObject& object) {
    for (const Ref<LayoutGroup>& group : object.GetComponentsInChildren<LayoutGroup>()) {
        if (group->IsEnabled()) group->Rebuild();
    }
}

void LayoutGroup::Rebuild() {
    CollectChildren();
    for (const Ref<ui::Rect>& child : _children) SizeChild(*child);
    // A row that fits its children grows instead, so only one of fixed width has to squeeze.
    if (flow == Flow::Row && !fitsChildren) SqueezeTextIntoRow();
    const Vec2 blockSize = BreakIntoLines();

    if (fitsChildren) {
        const Vec2 needed = blockSize + padding.Near() + padding.Far();
        Rect().SetSize(flow == Flow::Row ? Vec2(needed.x, Rect().Height()) : Vec2(Rect().Width(), needed.y));
    }
    PlaceLines(blockSize);
}

void LayoutGroup::CollectChildren() {
    _children.clear();
    for (const SceneObject& child : Object().Children()) {
        if (!child.IsActiveSelf()) continue;
        const Ref<ui::Rect> rect = child.GetComponent<ui::Rect>();
        const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
        if (rect && !(element && element->isIgnored)) _children.push_back(rect);
    }
}

void LayoutGroup::SizeChild(ui::Rect& child) const {
    const int along = flow == Flow::Column ? 1 : 0;
    const int across = 1 - along;
    Vec2 size = child.Size();
    if (stretchesChildren && flow != Flow::Grid) size[across] = InnerSize()[across];
    // Applied before the text is measured, so that a preferred length that depends on the breadth
    // sees the new one.
    child.SetSize(size);

    if (const Ref<Text> text = child.Object().GetComponent<Text>()) size[along] = text->PreferredSize()[along];
    // Comes after the text, so an explicit preferred size wins over the measured one.
    if (const Ref<LayoutElement> element = child.Object().GetComponent<LayoutElement>())
        size = {element->preferredWidth.value_or(size.x), element->preferredHeight.value_or(size.y)};
    child.SetSize(size);

    const Ref<LayoutGroup> inner = child.Object().GetComponent<LayoutGroup>();
    // Runs once the child has its size, and before this group reads it, since an inner group that
    // fits its children changes it again.
    if (inner && inner->IsEnabled()) inner->Rebuild();
}

void LayoutGroup::SqueezeTextIntoRow() {
    const float excess = BreakIntoLines().x - InnerSize().x;
    if (excess <= 0) return;
    const auto text = std::ranges::find_if(
        _children, [](Ref<ui::Rect> child) { return static_cast<bool>(child->Object().GetComponent<Text>()); });
    // Only the first text gives way, and never below 1: a row of 130 in a space of 100 cuts a text
    // of 60 to 30.
    if (text != _children.end()) (*text)->SetSize({std::max((*text)->Width() - excess, 1.0f), (*text)->Height()});
}

Vec2 LayoutGroup::BreakIntoLines() {
    _lines.clear();
    for (std::size_t index = 0; index < _children.size(); ++index) {
        const Vec2 size = _children[index]->Size();
        // In a grid 100 wide with spacing 10, two children of 40 need 90 and share a line; a third
        // would need 140 and wraps. A child wider than the group still gets a line.
        const bool joinsLine = !_lines.empty() && flow != Flow::Column &&
                               (flow == Flow::Row || _lines.back().size.x + spacing + size.x <= InnerSize().x);
        if (joinsLine) {
            Line& line = _lines.back();
            line = {line.first, index + 1, {line.size.x + spacing + size.x, std::max(line.size.y, size.y)}};
        } else {
            _lines.push_back({index, index + 1, size});
        }
    }

    // Starts one spacing short because each line adds one: two lines of 20 with spacing 5 give 45.
    Vec2 block(0, _lines.empty() ? 0 : -spacing);
    for (const Line& line : _lines) block = {std::max(block.x, line.size.x), block.y + spacing + line.size.y};
    return block;
}

void LayoutGroup::PlaceLines(Vec2 blockSize) {
    const Vec2 corner = Rect().LocalBounds().min + padding.Near();
    // Heights grow upwards, so lines are placed from the top edge down. An inner height of 100, a
    // block of 40 and a centred align put that edge 70 above the corner.
    float top = corner.y + (InnerSize().y - blockSize.y) * align.y + blockSize.y;
    for (const Line& line : _lines) {
        float left = corner.x + (InnerSize().x - line.size.x) * align.x;
        for (std::size_t index = line.first; index < line.end; ++index) {
            const ui::Rect& child = *_children[index];
            const float bottom = top - line.size.y + (line.size.y - child.Height()) * align.y;
            // Subtracting the child's own lower left corner makes the placing independent of where
            // its origin lies.
            child.Object().SetLocalPosition({Vec2(left, bottom) - child.LocalBounds().min, 0});
            left += child.Width() + spacing;
        }
        top -= line.size.y + spacing;
    }
}

}  // namespace engine::ui
