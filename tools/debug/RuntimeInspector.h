#pragma once

#include "engine/devui/Panel.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Shows the scene's objects as a tree, and lets the selected one's pose and the fields of its components be edited.
/// An edit writes the field and nothing else: no event is raised for it.
class RuntimeInspector final : public devui::Panel {
public:
    Ref<SceneObject> Selection() const { return _selection; }

private:
    void Draw(devui::Gui& gui) override;
    void DrawChildren(devui::Gui& gui, const SceneObject& parent);

    Ref<SceneObject> _selection;
};

}  // namespace Corvane::Quarrow::Scripts
