#pragma once

#include "game/ui/common/Panels.h"
#include "game/ui/common/UniversalUI.h"

namespace Corvane::Quarrow::Scripts::UI {

/// A queued announcement that a feature has been unlocked.
class FeatureUnlockPopup final : public UniversalPopup {
public:
    void Init() { universalUI->RequestShowPopup(this); }

    void Close() {
        ClosePanel(Object());
        ReportClose();
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
