#pragma once

#include "game/ui/common/Panels.h"
#include "game/ui/hud/GameplayUI.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The notice that asks for a booster's target, and lets the player back out.
class BoosterSelectNotiBox final : public Component {
public:
    Ref<SceneObject> icon;
    Ref<GameplayUI> gameplayUI;
    Ref<ui::Image> iconImage;
    Ref<ui::Text> descriptionText;

    void Open(const ui::Sprite& iconSprite, std::string_view description) {
        iconImage->sprite = iconSprite;
        descriptionText->SetText(description);
        OpenPanel(Object());
    }

    void Close() { gameplayUI->CancelBoosterSelect(); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, icon, gameplayUI, iconImage, descriptionText); }
};

}  // namespace Corvane::Quarrow::Scripts::UI
