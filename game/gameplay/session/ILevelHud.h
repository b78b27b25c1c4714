#pragma once

#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// What the puzzle asks of the level's HUD. The HUD may be inactive when it is called.
class ILevelHud {
public:
    virtual ~ILevelHud() = default;

    /// The id comes from remote configuration: one without a colour gives skin 0.
    virtual void SetBackgroundColor(int skinID) = 0;
    virtual void HideTutorialHandMoveUpDown() = 0;
    virtual void UpdateLevelFreezeTimerText(int time, int totalFreezeTime) = 0;

    virtual void OpenTargetSelectPanel(int index) = 0;
    virtual void CloseTargetSelectPanel(bool unPause) = 0;
    virtual void HighlightSeats() = 0;
    virtual void HighlightSetters() = 0;
    virtual void StopHighlight() = 0;
};

}  // namespace Corvane::Quarrow::Scripts
