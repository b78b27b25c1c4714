#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

/// A console row that picks a member of an enumeration. Each tap on `dropdown` moves on to the next one.
template <class Enum>
class DebuggerElementEnum final : public Component {
public:
    Ref<ui::Button> dropdown;
    Ref<ui::Text> selectedName;

    void Init(Enum value) {
        Dropdown_IndexChanged(static_cast<int>(std::ranges::find(_enumValues, value) - _enumValues.begin()));
    }

    /// An index outside the members changes nothing.
    void Dropdown_IndexChanged(int index) {
        if (index < 0 || index >= Count()) return;
        _selectedIndex = index;
        selectedName->SetText(EnumName(_enumValues[index]));
    }

    std::optional<Enum> GetSelectedEnum() const {
        return _selectedIndex < 0 ? std::nullopt : std::optional(_enumValues[_selectedIndex]);
    }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, dropdown, selectedName); }

private:
    void Awake() override {
        dropdown->onClick.Add(this, [this] { Dropdown_IndexChanged((_selectedIndex + 1) % Count()); });
    }

    int Count() const { return static_cast<int>(_enumValues.size()); }

    std::vector<Enum> _enumValues = EnumMembers<Enum>();
    int _selectedIndex = -1;
};

}  // namespace Kivra
