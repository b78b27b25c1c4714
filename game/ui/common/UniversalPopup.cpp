/*
 * Passes a popup's close on to its `universalUI`, and does nothing when that reference is empty.
 */
#include "game/ui/common/UniversalPopup.h"

#include "game/ui/common/UniversalUI.h"

namespace Corvane::Quarrow::Scripts::UI {

void UniversalPopup::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, universalUI);
}

void UniversalPopup::ReportClose() {
    if (universalUI) universalUI->OnPopupClose(this);
}

}  // namespace Corvane::Quarrow::Scripts::UI
