/*
 * Files each option under its category as it is added, then draws the groups by handing every
 * control to DrawOption, which picks the widget by the variant's type. Numbers and texts are
 * fetched through their getters on each draw, so the panel keeps no copy that could go stale.
 */
#include "tools/debug/DebugOptionsPanel.h"

#include <algorithm>

namespace Corvane::Quarrow::Scripts {
namespace {

// Holds only references, so it must not outlive the option that it draws; Draw makes a new one for
// each visit.
struct DrawOption {
    devui::Gui& gui;
    const std::string& label;

    void operator()(const OptionDefinition::Integer& integer) const {
        int value = integer.get();
        if (gui.IntField(label, value)) integer.set(value);
    }

    void operator()(const OptionDefinition::Text& text) const { gui.Value(label, text.get()); }

    void operator()(const OptionDefinition::Action& action) const {
        if (gui.Button(label)) action();
    }
};

}  // namespace

void DebugOptionsPanel::AddOption(OptionDefinition option) {
    // A category that comes back later joins its first group: Debug, Currencies, Debug gives two
    // headings, not three.
    const auto found = std::ranges::find(_categories, option.category, &Category::name);
    Category& category = found == _categories.end() ? _categories.emplace_back(Category{option.category}) : *found;
    category.options.push_back(std::move(option));
}

void DebugOptionsPanel::Draw(devui::Gui& gui) {
    if (gui.TitleBar("Debug Options")) Hide();
    gui.List("Options", [&] {
        for (const auto& [name, options] : _categories) {
            gui.Heading(name);
            for (const OptionDefinition& option : options) std::visit(DrawOption{gui, option.label}, option.control);
        }
    });
}

}  // namespace Corvane::Quarrow::Scripts
