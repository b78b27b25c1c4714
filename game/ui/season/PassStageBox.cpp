/*
 * Sets up one row of the ladder from the stage's number, the unlocked stage and the saved claims,
 * and passes each track's status on to its reward box.
 */
#include "game/ui/season/PassStageBox.h"

#include "game/data/player/PlayerData.h"
#include "game/ui/season/SeasonLadder.h"

namespace Corvane::Quarrow::Scripts::UI {

void PassStageBox::Init(Ref<Lunet> lunet, const LunetStage& stageData, int stage, int currentStage, bool premiumOwned) {
    // With stage 3 unlocked, rows 0 to 3 are reached, row 3 alone has the bar, and row 4 is not
    // ready.
    const bool isReached = stage <= currentStage;
    currentStageBar->SetActive(stage == currentStage);
    stageNumberTextNotReady->SetNumber(stage);
    stageNumberTextReady->SetNumber(stage);
    stageNodeReady->SetActive(isReached);
    stageNodeNotReady->SetActive(!isReached);

    for (const bool isPremium : {false, true}) {
        const bool isClaimed = IsClaimed(PlayerData::Current().lunetData, stage, isPremium);
        // The free track is open to everybody, the premium one only to its owner.
        const PassRewardBox::Status status{.isPremium = isPremium,
                                           .isClaimed = isClaimed,
                                           .isReadyToClaim = isReached && !isClaimed,
                                           .isClaimable = !isPremium || premiumOwned};
        (isPremium ? premiumRewardBox : freeRewardBox)->Init(lunet, stageData, stage, status);
    }
}

}  // namespace Corvane::Quarrow::Scripts::UI
