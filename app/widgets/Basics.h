#pragma once

#include <string>
#include <string_view>

#include "app/widgets/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

/// The pieces that only show something.
namespace app {

ui::Image& AddImage(ui::Node parent, std::string name, ui::Sprite sprite, const ui::Place& place = ui::Fill(),
                    Color color = kWhite);

/// A picture of Art/Icons, on an object named after it.
ui::Image& AddIcon(ui::Node parent, std::string_view icon, const ui::Place& place = ui::Fill());

/// A vertical gradient over the whole window.
ui::Image& AddBackdrop(ui::Node parent, Color top, Color bottom);

/// White with a navy outline, on one line unless it has breaks. It shrinks to fit.
ui::Text& AddLabel(ui::Node parent, std::string name, std::string_view text, float fontSize,
                   const ui::Place& place = ui::Fill());

/// Dark, wrapping text for cream cards. What a tag colours is outlined, so that bright colours can be read.
ui::Text& AddBodyText(ui::Node parent, std::string name, std::string_view text, float fontSize,
                      const ui::Place& place = ui::Fill());

/// A white-rimmed disc, or a pill when it is wider than high. Gives its label, whose parent is the badge.
ui::Text& AddBadge(ui::Node parent, std::string name, Tone tone, std::string_view text, const ui::Place& place);

/// A dark track named `name`. Gives the fill inside it: set its `fillAmount`.
ui::Image& AddBar(ui::Node parent, std::string name, Tone tone, const ui::Place& place);

ui::LayoutGroup& AddRow(ui::Node parent, std::string name, float spacing, const ui::Place& place = ui::Fill());
ui::LayoutGroup& AddColumn(ui::Node parent, std::string name, float spacing, const ui::Place& place = ui::Fill());

/// Deactivates what a builder has just made, and hands it on.
template <class T>
T& Hidden(T& made) {
    ui::Node(made)->SetActive(false);
    return made;
}

}  // namespace app
