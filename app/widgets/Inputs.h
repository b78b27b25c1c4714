#pragma once

#include <string>
#include <string_view>

#include "app/widgets/Basics.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"

namespace app {

/// A clipped list that scrolls up and down. Add the rows to its `content`, a column that grows with them.
ui::ScrollView& AddScrollList(ui::Node parent, std::string name, float spacing, const ui::Place& place = ui::Fill(),
                              ui::Insets padding = {});

/// A dark field with white text, which shows `hint` while it is empty.
ui::TextField& AddTextField(ui::Node parent, std::string name, std::string_view hint, const ui::Place& place);

}  // namespace app
