#pragma once

#include "game/ui/common/UniversalPopup.h"
#include "game/ui/home/MenuUI.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Closes the player's season, and pays what they reached but did not claim.
class LunetEndPopup final : public UniversalPopup {
public:
    Ref<MenuUI> menuUI;

    void Open();
    /// Pays once for each season, the premium track's bonus bank included.
    void OnContinue();

    void Fields(FieldTable& table) override;

private:
    void OnDisable() override { ReportClose(); }
};

}  // namespace Corvane::Quarrow::Scripts::UI
