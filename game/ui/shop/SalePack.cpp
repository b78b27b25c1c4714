/*
 * Queues a popup for one bundle, and on purchase closes it and has the menu check its shortcut
 * buttons again.
 */
#include "game/ui/shop/SalePack.h"

#include "game/ui/common/Panels.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/home/MenuUI.h"

namespace Corvane::Quarrow::Scripts::UI {

void SalePack::Fields(FieldTable& table) {
    // This override replaces the base version, so the inherited fields have to be added here.
    UniversalPopup::Fields(table);
    ENGINE_FIELDS(table, menuUI, iapBundleUI);
}

void SalePack::Init() {
    universalUI->RequestShowPopup(this);
}

void SalePack::Close() {
    ClosePanel(Object());
    ReportClose();
}

void SalePack::OnPurchased() {
    Close();
    menuUI->CheckHomeShortCutButtonStatus();
}

}  // namespace Corvane::Quarrow::Scripts::UI
