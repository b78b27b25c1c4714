#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace engine::ui {

/// Lines up its active children in every frame, just before it is drawn. A child keeps its own size, except that a
/// text takes the length it needs along the line, or in a row as much of that as is left.
class LayoutGroup final : public Element {
public:
    enum class Flow {
        Row,     ///< left to right
        Column,  ///< top to bottom
        Grid,    ///< rows that wrap at the group's width
    };

    Flow flow = Flow::Row;
    float spacing = 0;
    Insets padding;
    /// Where the children gather when there is room to spare.
    Vec2 align = Anchor::kCenter;
    /// Gives the children of a row or column the group's whole breadth.
    bool stretchesChildren = false;
    /// Makes the group as long as its children need: a row's width, or else the height.
    bool fitsChildren = false;

    /// Brings every group at and below `object` up to date at once.
    static void RebuildAll(SceneObject& object);

    void Rebuild();

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, flow, spacing, align); }

private:
    /// Children that stand side by side. A column has one line for each.
    struct Line {
        std::size_t first;
        std::size_t end;
        Vec2 size;
    };

    void LateUpdate() override { Rebuild(); }
    void CollectChildren();
    void SizeChild(ui::Rect& child) const;
    void SqueezeTextIntoRow();
    Vec2 BreakIntoLines();
    void PlaceLines(Vec2 blockSize);
    Vec2 InnerSize() const { return Rect().Size() - padding.Near() - padding.Far(); }

    // Kept between frames for their memory only.
    std::vector<Ref<ui::Rect>> _children;
    std::vector<Line> _lines;
};

}  // namespace engine::ui
