#pragma once

#include <functional>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Activates a panel, which plays its show effect. One that is still hiding turns back instead of vanishing.
void OpenPanel(SceneObject& panel);

/// Plays the hide effect of an active panel, then calls back and deactivates it.
void ClosePanel(SceneObject& panel, std::function<void()> onHidden = {});

/// Gives a panel one outcome for each opening, however its taps and the answers of ads fall.
class Outcome {
public:
    void Open() { _isOpen = true; }
    bool IsOpen() const { return _isOpen; }

    /// True for the first caller after `Open`.
    bool Take() { return std::exchange(_isOpen, false); }

private:
    bool _isOpen = false;
};

}  // namespace Corvane::Quarrow::Scripts::UI
