/*
 * Checks the control's own state before looking up what it inherits.
 */
#include "engine/ui/controls/Control.h"

#include "engine/ui/CanvasWalk.h"

namespace engine::ui {

bool Control::Responds() const {
    return interactable && IsActiveAndEnabled() && Inherited::Of(Object()).isInteractable;
}

}  // namespace engine::ui
