/*
 * Points a hand at a control, lifts that control with a canvas of its own and listens for its use.
 * One target is held at a time, and using it undoes the lift and hides the panel.
 */
#include "game/ui/tutorial/TutorialPanel.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/EventTrigger.h"

namespace Corvane::Quarrow::Scripts::UI {

void TutorialPanel::Open(SceneObject& target, std::string_view tutTextContent, bool useEventTrigger) {
    // Lets go of the target of an earlier `Open`, whose canvas would otherwise stay lifted.
    ReleaseTarget();
    tutText->SetText(tutTextContent);
    Object().SetActive(true);
    handObject->SetActive(true);
    handObject->SetPosition(target.Position());
    _lift = target.AddComponent<ui::Canvas>(kTargetSortOrder);

    if (!useEventTrigger) {
        if (const auto button = target.GetComponentInChildren<ui::Button>())
            button->onClick.Add(_listening, [this] { OnTargetUsed(); });
    } else if (const auto trigger = target.GetComponentInChildren<ui::EventTrigger>()) {
        trigger->onPointerDown.Add(_listening, [this](const ui::PointerEvent& /*event*/) { OnTargetUsed(); });
    }
}

void TutorialPanel::ReleaseTarget() {
    _listening.Renew();
    // Done at once because `Open` may add a new canvas to the same object right afterwards.
    DestroyImmediately(_lift);
}

void TutorialPanel::OnTargetUsed() {
    ReleaseTarget();
    handObject->SetActive(false);
    Object().SetActive(false);
}

}  // namespace Corvane::Quarrow::Scripts::UI
