/*
 * Ends the player's season once: OnContinue gathers the unclaimed rewards and the bonus bank,
 * hands them to the purchase reveal, and leaves Settle to mark the claims when the reveal closes.
 * With nothing to reveal, it settles at once.
 */
#include "game/ui/season/LunetEndPopup.h"

#include "engine/core/Log.h"
#include "game/data/Database.h"
#include "game/data/Saturating.h"
#include "game/flow/Global.h"
#include "game/ui/common/Panels.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/season/SeasonLadder.h"
#include "game/ui/shop/ShopNames.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

// Keeps coins in a single entry: 150 added to a list that holds 200 coins makes that entry 350,
// not a second one.
void AddCoins(std::vector<ShopItemData>& rewards, int amount) {
    const ItemRef coin{std::string(Items::kCoin)};
    const auto coins = std::ranges::find(rewards, coin, &ShopItemData::item);
    if (coins == rewards.end()) return rewards.push_back({.item = coin, .amount = amount});
    AddSaturating(coins->amount, amount);
}

/// Marks every reward up to a stage as claimed, and credits what the reveal did not pay of the bank.
void Settle(int unlockedStage, int unpaidBonus) {
    PlayerData& player = PlayerData::Current();
    for (int stage = 0; stage <= unlockedStage; ++stage) {
        MarkClaimed(player.lunetData, stage, false);
        if (player.lunetData.premiumPassOwned) MarkClaimed(player.lunetData, stage, true);
    }
    if (unpaidBonus > 0)
        player.coinInfo.AddCoin({.value = unpaidBonus, .isEarned = true, .description = "Lunet Bonus Bank"});
    // Raised last, so that listeners count the claims after they are all marked.
    player.OnLunetInfoChanged.Raise();
}

}  // namespace

void LunetEndPopup::Fields(FieldTable& table) {
    UniversalPopup::Fields(table);
    ENGINE_FIELDS(table, menuUI);
}

void LunetEndPopup::Open() {
    universalUI->RequestShowPopup(this);
}

void LunetEndPopup::OnContinue() {
    LunetData& progress = PlayerData::Current().lunetData;
    // The flag is set below before anything is revealed, so a second press pays nothing.
    if (progress.userEndLunet) return;

    const SeasonLadder ladder(Database::Instance().lunetConfig, progress);
    const int unlocked = ladder.UnlockedStage();
    Log::Info("Bonus Bank Coins: {}", ladder.BonusBankCoins());
    // The bank belongs to the premium track, so others get none of it.
    int unpaidBonus = progress.premiumPassOwned ? ladder.BonusBankCoins() : 0;
    std::vector<ShopItemData> rewards = ladder.UnclaimedRewards();
    progress.userEndLunet = true;
    // Coins shown in the reveal leave unpaidBonus at 0, and Settle does not credit them again.
    // Without a coin reward, the bank stays out of the reveal and Settle pays it.
    if (unpaidBonus > 0 && ladder.HasCoinReward()) AddCoins(rewards, std::exchange(unpaidBonus, 0));

    if (rewards.empty()) {
        Settle(unlocked, unpaidBonus);
        return ClosePanel(Object());
    }
    Global& global = *Global::Instance();
    if (!global.OnPurchaseSuccess.HasListeners()) return ClosePanel(Object());
    // The amounts are captured by value, so the step does not depend on this function's locals,
    // which are gone by the time the reveal closes.
    const PendingStep settlement =
        global.AddPendingStep(this, [unlocked, unpaidBonus] { Settle(unlocked, unpaidBonus); });
    const auto onRevealClosed = [settlement, popup = Ref(this)] {
        settlement.Complete();
        popup->menuUI->CheckHomeShortCutButtonStatus();
        ClosePanel(popup->Object());
    };
    global.OnPurchaseSuccess.Raise(rewards, onRevealClosed, false);
}

}  // namespace Corvane::Quarrow::Scripts::UI
