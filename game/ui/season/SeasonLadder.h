#pragma once

#include <span>
#include <vector>

#include "game/data/content/LunetConfig.h"
#include "game/data/player/LunetData.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Where a player's stars have taken them on the season's ladder. It looks at its two sources and must not outlive
/// them.
class SeasonLadder {
public:
    static constexpr int kBonusBankCap = 10000;

    SeasonLadder(const LunetConfig& config, const LunetData& progress) : _stages(config.stages), _progress(progress) {}

    /// The last stage reached; 0 when even that one falls short.
    int UnlockedStage() const { return std::max(ReachedCount() - 1, 0); }
    /// The stars that the stages from `first` up to and including `last` need together.
    int StarsOfStages(int first, int last) const;
    /// From 0 to 1, which it is on the last stage.
    float ProgressToNextStage() const;
    /// What the stars beyond the last stage are worth.
    int BonusBankCoins() const;

    int UnclaimedCount() const;
    /// Everything reached and not claimed, with chests opened and equal rewards added up.
    std::vector<ShopItemData> UnclaimedRewards() const;
    bool HasCoinReward() const;

private:
    int ReachedCount() const;
    /// Of the first `stageCount` stages, on the tracks that the player has.
    std::vector<PassItem> UnclaimedUpTo(int stageCount) const;

    std::span<const LunetStage> _stages;
    const LunetData& _progress;
};

/// By itself, or in a chest.
bool GivesCoins(const PassItem& reward);

bool IsClaimed(const LunetData& progress, int stage, bool isPremium);
/// Does nothing for a reward that is already claimed.
void MarkClaimed(LunetData& progress, int stage, bool isPremium);

}  // namespace Corvane::Quarrow::Scripts::UI
