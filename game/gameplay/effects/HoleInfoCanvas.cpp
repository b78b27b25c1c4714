/*
 * Shows one of two text objects, depending on whether the level is being edited.
 */
#include "game/gameplay/effects/HoleInfoCanvas.h"

#include <fmt/format.h>

#include "game/gameplay/session/IEditMode.h"

namespace Corvane::Quarrow::Scripts {

void HoleInfoCanvas::UpdateText(int id, int lockCount) {
    const bool isEditing = IsLevelEditMode();
    editModeText->Object().SetActive(isEditing);
    // In play a count of 0 or less hides the text, whereas the editor shows it.
    playModeText->Object().SetActive(!isEditing && lockCount > 0);
    if (isEditing) {
        editModeText->SetText(fmt::format("ID:{}\nLock:{}", id, lockCount));
    } else if (lockCount > 0) {
        playModeText->SetText(std::to_string(lockCount));
    }
}

}  // namespace Corvane::Quarrow::Scripts
