/*
 * Shows and hides panels through their `UIEffect`, which each panel must carry on its own object.
 */
#include "game/ui/common/Panels.h"

#include "framework/ui/effects/UIEffect.h"

namespace Corvane::Quarrow::Scripts::UI {

using Norviks::Runtime::UI::UIEffect;

void OpenPanel(SceneObject& panel) {
    // `SetActive(true)` changes nothing on a panel that is already active, so its effect is asked
    // directly.
    if (panel.IsActiveSelf()) panel.GetComponent<UIEffect>()->ShowEffect();
    panel.SetActive(true);
}

void ClosePanel(SceneObject& panel, std::function<void()> onHidden) {
    // For an inactive panel nothing happens, and `onHidden` is not called.
    if (panel.IsActiveSelf()) panel.GetComponent<UIEffect>()->Close(std::move(onHidden));
}

}  // namespace Corvane::Quarrow::Scripts::UI
