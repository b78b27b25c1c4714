#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// A marker for one level on a progress track, with an optional tag for a model won there.
class SuccessPanelLevelMilestonePoint final : public Component {
public:
    Ref<ui::Image> milestonePointImage;
    Ref<SceneObject> modelTag;
    Ref<ui::Image> modelTagImage;
    Ref<ui::Text> milestonePointText;
    ui::Sprite passedMilestonePointSprite;
    ui::Sprite normalMilestonePointSprite;
    ui::Sprite hardMilestonePointSprite;
    ui::Sprite superHardMilestonePointSprite;
    ui::Sprite modelTagDefaultSprite;

    void SetMilestonePoint(bool passed, int milestonePoint, bool isModel, bool isHard, bool isSuperHard,
                           const ui::Sprite& modelIcon = {});
    void Hide() { Object().SetActive(false); }

    void Fields(FieldTable& table) override;
};

}  // namespace Corvane::Quarrow::Scripts::UI
