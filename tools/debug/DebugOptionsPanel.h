#pragma once

#include <vector>

#include "engine/devui/Panel.h"
#include "game/Prelude.h"
#include "tools/debug/OptionDefinition.h"

namespace Corvane::Quarrow::Scripts {

/// Lists options under their categories, both in the order in which they were added.
class DebugOptionsPanel final : public devui::Panel {
public:
    /// The option may refer to whatever owns this panel.
    void AddOption(OptionDefinition option);

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    struct Category {
        std::string name;
        std::vector<OptionDefinition> options;
    };

    void Draw(devui::Gui& gui) override;

    std::vector<Category> _categories;
};

}  // namespace Corvane::Quarrow::Scripts
