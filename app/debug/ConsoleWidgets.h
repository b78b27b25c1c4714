#pragma once

#include "app/widgets/Widgets.h"

/// The plain, dark look that the SDK's developer screens share.
namespace app::console {

struct Sheet {
    Ref<ui::Text> title;
    ButtonParts closeButton;
    /// Its content is a column whose children get its whole width.
    Ref<ui::ScrollView> list;
};

/// Makes `screen` an opaque sheet with a title, a close button and a list that ends `footer` above the usual margin.
Sheet MakeSheet(SceneObject& screen, std::string_view title, std::string closeName, float footer = 0);

/// A column that is as high as its children need, and gives them its width.
SceneObject& AddStack(ui::Node parent, std::string name, float spacing);
ui::LayoutGroup& MakeStack(SceneObject& object, float spacing);

ui::Text& AddHeading(ui::Node parent, std::string name, std::string_view text);

/// Makes `row` a recessed line of a list.
void MakeRow(SceneObject& row, float height);

/// A text between two fractions of its row's width, which `align` pushes to one side.
ui::Text& AddCell(SceneObject& row, std::string name, float from, float to, Vec2 align);

}  // namespace app::console
