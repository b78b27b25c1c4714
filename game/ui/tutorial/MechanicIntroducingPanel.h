/*
 * Shows a mechanic's name, description and picture, and lifts the HUD's initial lock when it is
 * closed. `Open` has to come before `Close`, which uses the HUD that `Open` stored.
 */
#pragma once

#include "game/ui/common/Panels.h"
#include "game/ui/hud/GameplayUI.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Explains a mechanic of the board when the player first meets it.
class MechanicIntroducingPanel final : public Component {
public:
    Ref<ui::Text> mechanicText;
    Ref<ui::Text> mechanicDescriptionText;
    Ref<ui::Image> mechanicIcon;

    void Open(std::string_view mechanicName, std::string_view mechanicDescription, const ui::Sprite& mechanicSprite,
              Ref<GameplayUI> gameplayUI) {
        // Everything is set before the panel opens, so it does not appear with the previous
        // mechanic's text.
        _gameplayUI = gameplayUI;
        mechanicText->SetText(mechanicName);
        mechanicDescriptionText->SetText(mechanicDescription);
        mechanicIcon->sprite = mechanicSprite;
        OpenPanel(Object());
    }

    void Close() {
        _gameplayUI->SetInitialLockPanel(false);
        ClosePanel(Object());
    }

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, mechanicText, mechanicDescriptionText, mechanicIcon);
    }

private:
    // Handed over by each `Open`, and so left out of `Fields`.
    Ref<GameplayUI> _gameplayUI;
};

}  // namespace Corvane::Quarrow::Scripts::UI
