#pragma once

#include <string>

#include "game/ui/common/Panels.h"
#include "game/ui/common/UniversalUI.h"

namespace Corvane::Quarrow::Scripts::UI {

/// A few bundle cards, for a player whose coins have fallen short.
class MinishopPanel final : public UniversalPopup {
public:
    void Initialize(std::string preferBundleID, bool force = false) {
        universalUI->RequestShowPopup(this, false, std::move(preferBundleID), force);
    }

    void Close() { ClosePanel(Object()); }

private:
    void OnDisable() override { ReportClose(); }
};

}  // namespace Corvane::Quarrow::Scripts::UI
