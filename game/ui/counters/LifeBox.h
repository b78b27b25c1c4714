#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/player/LifeInfo.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Shows the lives, and the time to the next one or to the end of infinite lives.
class LifeBox final : public Component {
public:
    Ref<ui::Text> lifeText;
    Ref<ui::Text> timeText;
    ui::Sprite infiniteSprite;
    ui::Sprite normalSprite;
    Ref<ui::Image> icon;

    void SetLife(const LifeInfo& lifeInfo);

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, lifeText, timeText, infiniteSprite, normalSprite, icon);
    }

private:
    void Start() override;
};

}  // namespace Corvane::Quarrow::Scripts::UI
