#pragma once

#include "game/ui/home/HomeShortcutButton.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The home screen's starter offer, until it is bought. It opens by itself once in a run, and then every third level.
class StarterPackShortcutButton final : public HomeShortcutButton {
public:
    void CheckButtonStatus() override;
    void CheckForAutoOpen() override;

private:
    int _lastShownLevel = 0;
};

}  // namespace Corvane::Quarrow::Scripts::UI
