#pragma once

#include "engine/scene/Template.h"
#include "game/flow/PendingStep.h"
#include "game/ui/common/Panels.h"
#include "game/ui/hud/BoosterButton.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Presents a newly unlocked booster, flies its starter stock onto its button and then points at that button.
class BoosterUnlockPanel final : public Component {
public:
    Ref<ui::Text> boosterNameText;
    Ref<ui::Text> boosterDescriptionText;
    Ref<ui::Image> boosterIcon;
    Ref<ui::Text> addAmount;
    Template boosterSpawnVFX;

    /// Unlocks the booster at once. The stock is added to any already bought, when it lands.
    void Init(int boosterIndex, Ref<BoosterButton> boosterButton, Ref<GameplayUI> gameplayUI);
    void Close();

    void Fields(FieldTable& table) override;

private:
    Ref<GameplayUI> _gameplayUI;
    Ref<BoosterButton> _boosterButton;
    PendingStep _starterStock;
    Outcome _outcome;
};

}  // namespace Corvane::Quarrow::Scripts::UI
