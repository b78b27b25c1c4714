#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "sdk/core/console/IDebuggerCategory.h"

namespace Kivra {

/// The console's box for one category: its text rows, its object dumps and its buttons, as they were when it was drawn.
class DebuggerCategoryGroup final : public Component {
public:
    Ref<ui::Text> txtCategoryName;
    Template btnPrefab;
    Template debuggerElementField;
    Ref<SceneObject> grid;

    void Set(std::shared_ptr<IDebuggerCategory> category);

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, txtCategoryName, btnPrefab, debuggerElementField, grid);
    }

private:
    void OnEnable() override { Draw(); }

    void Draw();
    SceneObject& AddElement(const Template& source, const std::string& name);
    void AddRow(const std::string& title, const std::optional<std::string>& value);
    void AddButton(const DebuggerButton& button);

    std::shared_ptr<IDebuggerCategory> _category;
    std::vector<Ref<SceneObject>> _dynamicElements;
};

}  // namespace Kivra
