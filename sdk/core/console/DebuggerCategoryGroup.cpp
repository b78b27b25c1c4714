/*
 * Fills one box of the debug console from a category. Set keeps the category and calls Draw, which
 * adds value rows, then object dumps, then buttons. What AddElement makes is recorded in
 * _dynamicElements, so that the next Draw can remove it and start afresh.
 */
#include "sdk/core/console/DebuggerCategoryGroup.h"

#include "engine/ui/controls/Button.h"
#include "sdk/core/console/DebuggerElementField.h"

namespace Kivra {

void DebuggerCategoryGroup::Set(std::shared_ptr<IDebuggerCategory> category) {
    _category = std::move(category);
    Draw();
}

void DebuggerCategoryGroup::Draw() {
    if (!_category) return;
    Object().SetName(_category->Name());
    txtCategoryName->SetText(_category->Name());
    // The exchange empties the member before the old elements are destroyed, so the list
    // afterwards holds just the elements of this Draw.
    for (const Ref<SceneObject>& element : std::exchange(_dynamicElements, {})) DestroyImmediately(element);

    for (const DebuggerField& field : _category->Fields()) AddRow(field.Name, field.Value);
    // The dump is taken now; later changes to the object show only after another Draw.
    for (const DebuggerObjectField& field : _category->ObjectFields()) AddRow(field.Name, field.Value.Dump());
    for (const DebuggerButton& button : _category->Buttons()) AddButton(button);
}

SceneObject& DebuggerCategoryGroup::AddElement(const Template& source, const std::string& name) {
    SceneObject& element = Instantiate(source, grid);
    element.SetName(name);
    _dynamicElements.emplace_back(element);
    return element;
}

void DebuggerCategoryGroup::AddRow(const std::string& title, const std::optional<std::string>& value) {
    AddElement(debuggerElementField, title).GetComponent<DebuggerElementField>()->Set(title, value);
}

void DebuggerCategoryGroup::AddButton(const DebuggerButton& button) {
    const SceneObject& element = AddElement(btnPrefab, button.Name);
    // The label is optional: a button template without a text child still gets its action.
    if (const Ref<ui::Text> label = element.GetComponentInChildren<ui::Text>()) label->SetText(button.Name);
    if (button.Action) element.GetComponent<ui::Button>()->onClick.Add(this, button.Action);
}

}  // namespace Kivra
