/*
 * Dresses one marker of a level track from the level's state, choosing its label, its picture and
 * its model tag.
 */
#include "game/ui/results/SuccessPanelLevelMilestonePoint.h"

#include "engine/core/Log.h"

namespace Corvane::Quarrow::Scripts::UI {

// The states rank passed, super hard, hard, normal, so a passed super hard level shows the passed
// sprite.
void SuccessPanelLevelMilestonePoint::SetMilestonePoint(bool passed, int milestonePoint, bool isModel, bool isHard,
                                                        bool isSuperHard, const ui::Sprite& modelIcon) {
    // Brings the marker back if Hide had switched it off.
    Object().SetActive(true);
    // Zero or less marks the start of the track, while 12 reads "Lv12".
    milestonePointText->SetText(milestonePoint <= 0 ? "Start" : fmt::format("Lv{}", milestonePoint));

    // An empty icon falls back to the default, so a reused marker does not keep an earlier model's
    // picture.
    modelTagImage->sprite = modelIcon ? modelIcon : modelTagDefaultSprite;
    modelTag->SetActive(isModel);
    modelTagImage->Object().SetActive(isModel);

    if (passed) Log::Info("Milestone point passed: {}", milestonePoint);
    milestonePointImage->sprite = passed        ? passedMilestonePointSprite
                                  : isSuperHard ? superHardMilestonePointSprite
                                  : isHard      ? hardMilestonePointSprite
                                                : normalMilestonePointSprite;
}

void SuccessPanelLevelMilestonePoint::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, milestonePointImage, modelTag, modelTagImage, milestonePointText, passedMilestonePointSprite,
                  normalMilestonePointSprite, hardMilestonePointSprite, superHardMilestonePointSprite,
                  modelTagDefaultSprite);
}

}  // namespace Corvane::Quarrow::Scripts::UI
