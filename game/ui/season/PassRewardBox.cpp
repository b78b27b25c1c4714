/*
 * Draws one reward of a stage and handles its claim. Init stores the reward and its status and
 * draws both. OnClaim changes the box at once, then hands the reward to the purchase reveal, and
 * the claim is recorded in the player's data when that closes.
 */
#include "game/ui/season/PassRewardBox.h"

#include "engine/core/Strings.h"
#include "game/data/player/PlayerData.h"
#include "game/flow/Global.h"
#include "game/ui/common/TimeText.h"
#include "game/ui/season/Lunet.h"
#include "game/ui/season/SeasonLadder.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

// How long the currency bar stays after a reveal that gave coins.
constexpr float kCoinFlightSeconds = 2.85f;

}  // namespace

void PassRewardBox::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, boxBG, claimButton, claimedMark, lockedMark, rewardIcon, rewardAmountText, chestIcon,
                  normalBoxSpriteFree, readyToClaimBoxSpriteFree, normalBoxSpritePremium, readyToClaimBoxSpritePremium,
                  chestPreviewPanel, chestItemUIs);
}

void PassRewardBox::Init(Ref<Lunet> lunet, const LunetStage& lunetStage, int stage, Status status) {
    _lunet = lunet;
    _reward = status.isPremium ? lunetStage.premiumReward : lunetStage.freeReward;
    _stage = stage;
    _status = status;
    // Rows are reused between refreshes, so a preview left open is closed here.
    chestPreviewPanel->SetActive(false);
    ShowStatus();
    ShowReward();
}

void PassRewardBox::ShowStatus() {
    // Readiness does not ask whether the player has the track: a reached premium reward without
    // the pass gets the ready background and the lock, but no claim button. One still ahead on an
    // owned track shows no mark at all.
    const bool isReady = _status.isReadyToClaim && !_status.isClaimed;
    if (_status.isPremium) {
        boxBG->sprite = isReady ? readyToClaimBoxSpritePremium : normalBoxSpritePremium;
    } else {
        boxBG->sprite = isReady ? readyToClaimBoxSpriteFree : normalBoxSpriteFree;
    }
    claimButton->SetActive(isReady && _status.isClaimable);
    claimedMark->SetActive(_status.isClaimed);
    lockedMark->SetActive(!_status.isClaimed && !_status.isClaimable);
}

void PassRewardBox::ShowReward() {
    const bool isChest = _reward.item.AsChest() != nullptr;
    chestIcon->Object().SetActive(isChest);
    rewardIcon->Object().SetActive(!isChest);
    rewardAmountText->Object().SetActive(!isChest);
    (isChest ? chestIcon : rewardIcon)->sprite = _reward.item->icon;

    // Such items carry their amount in seconds, so it is written as a time and not as a count.
    const bool isDuration = strings::Contains(_reward.item->itemName, "Infinite Life");
    rewardAmountText->SetText(isDuration ? FormatSecondsToHms(_reward.amount) : std::to_string(_reward.amount));
}

void PassRewardBox::OnClaim() {
    // The box's own status is set before the reveal starts, so a second press stops here even
    // though the saved claim is not yet recorded.
    if (_status.isClaimed) return;
    _lunet->ShowCurrencyBox(true);
    _status.isClaimed = true;
    _status.isReadyToClaim = false;
    chestPreviewPanel->SetActive(false);
    ShowStatus();

    Global& global = *Global::Instance();
    if (!global.OnPurchaseSuccess.HasListeners()) return;
    // Has no owner and captures values instead of the box, since the panel may destroy its rows
    // before the step runs.
    const PendingStep record = global.AddPendingStep(Owner::None(), [stage = _stage, isPremium = _status.isPremium] {
        MarkClaimed(PlayerData::Current().lunetData, stage, isPremium);
        PlayerData::Current().OnLunetInfoChanged.Raise();
    });
    const auto onRevealClosed = [record, lunet = _lunet, givesCoins = GivesCoins(_reward)] {
        record.Complete();
        // Coins need the bar for a while longer; for other rewards the header art returns at once.
        givesCoins ? lunet->HideCurrencyBoxAfter(kCoinFlightSeconds) : lunet->ShowCurrencyBox(false);
    };
    global.OnPurchaseSuccess.Raise({{.item = _reward.item, .amount = _reward.amount}}, onRevealClosed, false);
}

void PassRewardBox::ToggleChestPreviewPanel() {
    chestPreviewPanel->SetActive(!chestPreviewPanel->IsActiveSelf());
    const ChestItem* chest = _reward.item.AsChest();
    // The slots are filled only on opening, and only for a chest.
    if (!chest || !chestPreviewPanel->IsActiveSelf()) return;
    for (std::size_t i = 0; i < chestItemUIs.size(); ++i) {
        // With three items and five slots, the first three are filled and the last two hidden.
        // Items beyond the number of slots are not shown.
        chestItemUIs[i]->Object().SetActive(i < chest->items.size());
        if (i < chest->items.size()) chestItemUIs[i]->Initialize(chest->items[i]);
    }
}

}  // namespace Corvane::Quarrow::Scripts::UI
