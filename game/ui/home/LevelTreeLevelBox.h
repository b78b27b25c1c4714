#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/gameplay/level/Hardness.h"

namespace Corvane::Quarrow::Scripts::UI {

/// One of the coming levels on the home screen, in the colour of its hardness.
class LevelTreeLevelBox final : public Component {
public:
    Ref<ui::Image> boxImage;
    Ref<ui::Text> levelTextNormal;
    Ref<ui::Text> levelTextHard;
    Ref<ui::Text> levelTextSuperHard;
    ui::Sprite normalBoxSprite;
    ui::Sprite hardBoxSprite;
    ui::Sprite superHardBoxSprite;

    /// The box goes, and appears again a moment later. `level` counts from 0; `fontSize` is that of its number.
    void SetVisual(Hardness hardness, int level, int fontSize);

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, boxImage, levelTextNormal, levelTextHard, levelTextSuperHard, normalBoxSprite,
                      hardBoxSprite, superHardBoxSprite);
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
