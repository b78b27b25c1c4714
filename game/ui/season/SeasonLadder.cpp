/*
 * Turns a player's star total and claim lists into a position on the season's ladder, and collects
 * the rewards still open there. StarsOfStages adds up the stages' own requirements, ReachedCount
 * compares those sums with the stars collected, and the progress, the bonus coins and the
 * unclaimed rewards build on the two. The ladder itself changes nothing: it reads the config and
 * the progress afresh on each call, so a claim entered through MarkClaimed shows in the next one.
 */
#include "game/ui/season/SeasonLadder.h"

#include <algorithm>

#include "game/data/Saturating.h"
#include "game/ui/shop/ShopNames.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr int kStarsPerBonus = 10;
constexpr int kCoinsPerBonus = 100;

// A plain reward becomes a list of one, so callers can loop over chests and single items alike.
std::vector<ShopItemData> Contents(const PassItem& reward) {
    if (const ChestItem* chest = reward.item.AsChest()) return chest->items;
    return {{.item = reward.item, .amount = reward.amount}};
}

// Equal rewards are added up: 50 and then 30 of one item make a single entry of 80. A different
// overrideIcon keeps two entries apart, and empty items or amounts of 0 or less are dropped.
void Merge(std::vector<ShopItemData>& rewards, const ShopItemData& added) {
    if (!added.item || added.amount <= 0) return;
    const auto same = std::ranges::find_if(rewards, [&](const ShopItemData& reward) {
        return reward.item == added.item && reward.overrideIcon == added.overrideIcon;
    });
    if (same == rewards.end()) return rewards.push_back(added);
    AddSaturating(same->amount, added.amount);
}

}  // namespace

// Each stage states its own need, not a running total. A range that ends before it starts gives 0,
// which ProgressToNextStage relies on when it asks for 0 to -1.
int SeasonLadder::StarsOfStages(int first, int last) const {
    int stars = 0;
    for (int stage = first; stage <= last; ++stage) stars += _stages[stage].starsRequired;
    return stars;
}

// With needs of 5, 10 and 20 and 17 stars collected, the sums 5 and 15 are covered and 35 is not,
// so the count is 2. That count is also the index of the next stage.
int SeasonLadder::ReachedCount() const {
    int count = 0;
    while (count < std::ssize(_stages) && StarsOfStages(0, count) <= _progress.totalStarsCollected) ++count;
    return count;
}

float SeasonLadder::ProgressToNextStage() const {
    const int next = ReachedCount();
    if (next == std::ssize(_stages)) return 1;
    const int needed = _stages[next].starsRequired;
    // Keeps the division below from dividing by zero.
    if (needed <= 0) return 0;
    const float collected =
        static_cast<float>(_progress.totalStarsCollected) - static_cast<float>(StarsOfStages(0, next - 1));
    // In the case of needs 5, 10 and 20 with 17 stars, 2 of the next 20 are there, which gives
    // 0.1.
    return std::clamp(collected / static_cast<float>(needed), 0.0f, 1.0f);
}

int SeasonLadder::BonusBankCoins() const {
    const int ladderStars = StarsOfStages(0, static_cast<int>(_stages.size()) - 1);
    // Taking the larger of the two first makes this 0, not negative, while the ladder is
    // unfinished.
    const int spareStars = std::max(_progress.totalStarsCollected, ladderStars) - ladderStars;
    // Only full tens count: 37 spare stars give 300 coins. The cap applies to the number of
    // bonuses, at most 100, before they are multiplied into coins.
    return std::min(spareStars / kStarsPerBonus, kBonusBankCap / kCoinsPerBonus) * kCoinsPerBonus;
}

std::vector<PassItem> SeasonLadder::UnclaimedUpTo(int stageCount) const {
    std::vector<PassItem> unclaimed;
    // The second bound matters for an empty ladder, where UnlockedStage() + 1 is still 1.
    for (int stage = 0; stage < stageCount && stage < std::ssize(_stages); ++stage) {
        if (!IsClaimed(_progress, stage, false)) unclaimed.push_back(_stages[stage].freeReward);
        if (_progress.premiumPassOwned && !IsClaimed(_progress, stage, true))
            unclaimed.push_back(_stages[stage].premiumReward);
    }
    return unclaimed;
}

// Counts rewards, not stages: a stage can add two, and a chest counts as one.
int SeasonLadder::UnclaimedCount() const {
    return static_cast<int>(UnclaimedUpTo(ReachedCount()).size());
}

std::vector<ShopItemData> SeasonLadder::UnclaimedRewards() const {
    std::vector<ShopItemData> rewards;
    for (const PassItem& reward : UnclaimedUpTo(UnlockedStage() + 1)) {
        for (const ShopItemData& part : Contents(reward)) Merge(rewards, part);
    }
    return rewards;
}

// Looks at both tracks of the whole ladder, whatever the player has claimed or owns.
bool SeasonLadder::HasCoinReward() const {
    return std::ranges::any_of(_stages, [](const LunetStage& stage) {
        return GivesCoins(stage.freeReward) || GivesCoins(stage.premiumReward);
    });
}

bool GivesCoins(const PassItem& reward) {
    return std::ranges::any_of(Contents(reward),
                               [](const ShopItemData& part) { return part.item.Name() == Items::kCoin; });
}

// The lists hold stage indices counted from 0, one list for each track.
bool IsClaimed(const LunetData& progress, int stage, bool isPremium) {
    return std::ranges::count(isPremium ? progress.premiumPassStageClaimed : progress.freePassStageClaimed, stage) > 0;
}

// Only records the claim; granting the reward is up to the caller.
void MarkClaimed(LunetData& progress, int stage, bool isPremium) {
    if (IsClaimed(progress, stage, isPremium)) return;
    (isPremium ? progress.premiumPassStageClaimed : progress.freePassStageClaimed).push_back(stage);
}

}  // namespace Corvane::Quarrow::Scripts::UI
