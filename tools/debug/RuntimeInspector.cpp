/*
 * Draws the scene as a tree whose taps set the selection, and beside it an editor for the selected
 * object. DrawObject edits the pose and passes each component to DrawComponent; DrawParts then
 * walks the component's structure, calling itself for nested parts, until DrawSimpleField handles
 * a single value. Values are read from the live objects on each draw, and an edit is written back
 * at once, so nothing here caches them.
 */
#include "tools/debug/RuntimeInspector.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using devui::Gui;

constexpr float kHierarchyShare = 0.42f;

// Gives a tree branch an identity apart from its label, since several objects may share a name.
int IdOf(const Entity& entity) {
    return static_cast<int>(entity.Identity().index);
}

/// Edited as "x, y, z".
std::optional<Vec3> EditVector(Gui& gui, std::string_view label, Vec3 vector) {
    vector += 0.0f;  // turns -0 into 0
    // Shows four significant digits, so 12.3456 reads 12.35.
    std::string text = fmt::format("{:.4g}, {:.4g}, {:.4g}", vector.x, vector.y, vector.z);
    if (!gui.TextField(label, text)) return std::nullopt;
    const std::vector<std::string_view> parts = strings::Split(text, ',');
    // An axis that is missing or cannot be parsed keeps its value, and parts after the third are
    // ignored: with 1, 2, 3 before, the text "5, x" gives 5, 2, 3.
    for (int axis = 0; axis < std::min(static_cast<int>(parts.size()), Vec3::length()); ++axis) {
        vector[axis] = strings::ParseFloat(parts[axis]).value_or(vector[axis]);
    }
    return vector;
}

/// A text is edited as it is, and anything else as its JSON.
void DrawSimpleField(Gui& gui, const std::string& label, const Field& field, bool isEditable) {
    Json value;
    // The kind of JSON that the field writes decides the editor: a checkbox for a boolean, a text
    // field for the rest.
    field.Write(value);
    std::string text = value.is_string() ? value.get<std::string>() : json::Dump(value);
    if (!isEditable) return gui.Value(label, text);
    // Half-typed JSON such as "[1," must not break off the drawing of the panel, so a parse error
    // ends as a warning.
    try {
        if (value.is_boolean()) {
            if (bool flag = value; gui.Checkbox(label, flag)) field.Read(flag);
        } else if (gui.TextField(label, text)) {
            // The old value's kind decides how the input is read. Typing 12 into a text field
            // stores the text "12", while in a number field it is parsed as a number.
            field.Read(value.is_string() ? Json(text) : json::Parse(text));
        }
    } catch (const json::Error& error) {
        Log::Warning("'{}' keeps its value: {}", label, error.what());
    }
}

void DrawParts(Gui& gui, const Structure& whole, bool isEditable) {
    int index = 0;
    ForEachPart(whole, [&](const Field& field) {
        // Parts without a name, such as the elements of a list, are labelled [0], [1] and so on.
        // The index counts named parts too and also serves as the branch's id, so it must rise for
        // each part.
        const std::string label = field.name.empty() ? fmt::format("[{}]", index) : std::string(field.name);
        // Passed down to nested parts, so everything below a computed field is read-only as well.
        const bool isStored = isEditable && field.role != Field::Role::Computed;
        const Structure structure = field.Examine();
        if (structure.listParts) {
            gui.Tree(label, index, {}, [&] { DrawParts(gui, structure, isStored); });
        } else {
            // A value that has no parts but is not of the simple kind is shown without being
            // editable.
            DrawSimpleField(gui, label, field, isStored && structure.kind == Structure::Kind::Simple);
        }
        ++index;
    });
}

void DrawComponent(Gui& gui, Component& component) {
    // Applied to a reference, typeid gives the component's derived type, so the heading names the
    // actual class.
    gui.Tree(ShortTypeName(typeid(component)), IdOf(component), {.isDimmed = !component.IsEnabled()}, [&] {
        if (bool isEnabled = component.IsEnabled(); gui.Checkbox("Enabled", isEnabled)) component.SetEnabled(isEnabled);
        DrawParts(gui, Structure::Of(component), true);
    });
}

void DrawObject(Gui& gui, SceneObject& object) {
    gui.Heading(object.Name());
    if (bool isActive = object.IsActiveSelf(); gui.Checkbox("Active", isActive)) object.SetActive(isActive);
    if (const auto position = EditVector(gui, "Position", object.LocalPosition())) object.SetLocalPosition(*position);
    if (const auto angles = EditVector(gui, "Rotation", object.LocalEulerAngles())) object.SetLocalEulerAngles(*angles);
    if (const auto scale = EditVector(gui, "Scale", object.LocalScale())) object.SetLocalScale(*scale);

    // An edit may wake a component that adds or removes others.
    std::vector<Ref<Component>> components;
    for (Component& component : object.Components()) components.emplace_back(component);
    for (const Ref<Component>& component : components) {
        // A Ref in the snapshot may have become empty through an edit made earlier in this loop.
        if (component) DrawComponent(gui, *component);
    }
}

}  // namespace

void RuntimeInspector::Draw(Gui& gui) {
    if (gui.TitleBar("Hierarchy and Inspector")) Object().SetActive(false);
    gui.List("Hierarchy", [&] { DrawChildren(gui, Scenes::Root()); }, kHierarchyShare);
    gui.List("Inspector", [&] { _selection ? DrawObject(gui, *_selection) : gui.Text("Tap an object above."); });
}

void RuntimeInspector::DrawChildren(Gui& gui, const SceneObject& parent) {
    for (SceneObject& child : parent.Children()) {
        const Gui::Branch branch{.isLeaf = child.ChildCount() == 0,
                                 .isSelected = _selection.Get() == &child,
                                 .isDimmed = !child.IsActiveInHierarchy()};
        // A true result selects this child. Rows further down are handled by the nested call, so a
        // tap there selects the descendant itself.
        if (gui.Tree(child.Name(), IdOf(child), branch, [&] { DrawChildren(gui, child); })) _selection = child;
    }
}

}  // namespace Corvane::Quarrow::Scripts
