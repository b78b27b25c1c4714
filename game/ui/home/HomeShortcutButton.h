#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The base of the buttons at the sides of the home screen. One is there once the player has come far enough.
class HomeShortcutButton : public Component {
public:
    int minimumTrueLevelRequired = 0;
    int minimumSessionsRequired = 0;
    int minimumDaysRequired = 0;
    /// For a subclass to note that it has acted on the gates in this run.
    bool MinimumTriggered = false;

    /// Shows or hides the button, and lets a shown one open its offer.
    virtual void CheckButtonStatus();
    virtual void CheckForAutoOpen() {}
    /// Does what a tap does.
    virtual void Show();

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, minimumTrueLevelRequired, minimumSessionsRequired, minimumDaysRequired);
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
