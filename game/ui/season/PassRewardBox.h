/*
 * Declares the box for one reward of a stage, which its row sets up through Init with a status
 * worked out beforehand. The box keeps copies of both, and works with the pass panel to show and
 * hide the currency bar.
 */
#pragma once

#include <vector>

#include "game/data/content/LunetConfig.h"
#include "game/ui/shop/ShopItemUI.h"

namespace Corvane::Quarrow::Scripts::UI {

// Only declared, because the panel's header reaches this one through the stage row's.
class Lunet;

/// The free or the premium reward of one stage: locked, still ahead, ready to claim or claimed.
class PassRewardBox final : public Component {
public:
    Ref<ui::Image> boxBG;
    Ref<SceneObject> claimButton;
    Ref<SceneObject> claimedMark;
    Ref<SceneObject> lockedMark;
    Ref<ui::Image> rewardIcon;
    Ref<ui::Text> rewardAmountText;
    Ref<ui::Image> chestIcon;
    ui::Sprite normalBoxSpriteFree;
    ui::Sprite readyToClaimBoxSpriteFree;
    ui::Sprite normalBoxSpritePremium;
    ui::Sprite readyToClaimBoxSpritePremium;
    Ref<SceneObject> chestPreviewPanel;
    // Fixed slots of the chest preview, filled in order.
    std::vector<Ref<ShopItemUI>> chestItemUIs;

    struct Status {
        bool isPremium = false;
        bool isClaimed = false;
        bool isReadyToClaim = false;
        /// The player has this track.
        bool isClaimable = false;
    };

    void Init(Ref<Lunet> lunet, const LunetStage& lunetStage, int stage, Status status);
    void OnClaim();
    void ToggleChestPreviewPanel();

    void Fields(FieldTable& table) override;

private:
    void ShowStatus();
    void ShowReward();

    // Runs ahead of the saved data between a claim and the end of its reveal.
    Status _status;
    int _stage = 0;
    PassItem _reward;
    Ref<Lunet> _lunet;
};

}  // namespace Corvane::Quarrow::Scripts::UI
