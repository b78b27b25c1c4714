/*
 * Declares a ladder row, which holds no state of its own beyond its scene references: Init can be
 * called again at any time to redraw it.
 */
#pragma once

#include "game/ui/season/PassRewardBox.h"

namespace Corvane::Quarrow::Scripts::UI {

/// One row of the season's ladder: the stage's number between its two rewards.
class PassStageBox final : public Component {
public:
    Ref<PassRewardBox> freeRewardBox;
    Ref<PassRewardBox> premiumRewardBox;
    // Of these two nodes, Init shows exactly one.
    Ref<SceneObject> stageNodeNotReady;
    Ref<SceneObject> stageNodeReady;
    Ref<SceneObject> currentStageBar;
    // Both texts get the same number, whichever node is showing.
    Ref<ui::Text> stageNumberTextNotReady;
    Ref<ui::Text> stageNumberTextReady;

    void Init(Ref<Lunet> lunet, const LunetStage& stageData, int stage, int currentStage, bool premiumOwned);

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, freeRewardBox, premiumRewardBox, stageNodeNotReady, stageNodeReady, currentStageBar,
                      stageNumberTextNotReady, stageNumberTextReady);
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
