#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Dims the screen but for one control, and points at that until the player uses it.
class TutorialPanel final : public Component {
public:
    /// Of the canvas that lifts the control above the dimming.
    static constexpr int kTargetSortOrder = 50;

    Ref<SceneObject> handObject;
    Ref<ui::Text> tutText;

    /// Waits for a tap on the first button at or below `target`, or for a press on the first event trigger.
    void Open(SceneObject& target, std::string_view tutTextContent, bool useEventTrigger);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, handObject, tutText); }

private:
    void ReleaseTarget();
    void OnTargetUsed();

    Ref<ui::Canvas> _lift;
    Lifetime _listening;
};

}  // namespace Corvane::Quarrow::Scripts::UI
