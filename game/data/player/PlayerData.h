#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/player/CoinInfo.h"
#include "game/data/player/DayAndSession.h"
#include "game/data/player/LifeInfo.h"
#include "game/data/player/LunetData.h"
#include "game/data/player/RewardAdsType.h"
#include "game/data/player/UserAttributionType.h"
#include "game/data/save/DataContainer.h"

namespace Corvane::Quarrow::Scripts {

class TimeManager;

/// How often one bundle has been bought.
struct IapPurchaseDataEntry {
    std::string bundleID;
    int purchaseCount = 0;
    int dailyPurchaseCount = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, bundleID, purchaseCount, dailyPurchaseCount); }
};

/// How many rewarded ads of one placement were watched today.
struct RewardAdsCount {
    RewardAdsType rewardAdsType = RewardAdsType::RW_REGAIN_LIFE;
    int currentCountToday = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, rewardAdsType, currentCountToday); }
};

/// The one model of the player. Other code reads and writes the fields directly, and whoever changes one raises the
/// matching event. A load overwrites it in place, so its listeners stay.
class PlayerData final : public DataContainer {
public:
    /// The booster lists hold freeze, hammer and clean, in this order, and are never shorter than this.
    static constexpr std::size_t kBoosterCount = 3;

    /// Short for `Database::Instance().playerData`.
    static PlayerData& Current();

    /// Levels won so far; the player is shown one more.
    int currentLevel = 0;
    LifeInfo lifeInfo;
    CoinInfo coinInfo;
    int userAttributionIndex = 0;
    int playCount = 0;
    /// Chances for an ad break that must pass before the next one.
    int interLevelCooldown = 0;
    int currentBoosterIapProgress = 0;
    int currentBrickPackIapProgress = 0;
    LunetData lunetData;
    DayAndSession dayAndSession;
    std::vector<IapPurchaseDataEntry> iapPurchaseData;
    std::vector<bool> boosterUnlocked = std::vector<bool>(kBoosterCount);
    std::vector<int> boosterOwned = std::vector<int>(kBoosterCount);
    /// Level file indices, in the order first won.
    std::vector<int> playedLevels;
    /// `currentLevel` at every lost attempt.
    std::vector<int> attemptedLevels;
    int loopPatternPosition = 0;
    /// The level files won last, oldest first.
    std::vector<int> recentSelectedIndices;
    std::vector<std::string> featureIntroduced;
    bool eyeButtonIntroduced = false;
    bool showNoAdPackToday = false;
    int rewardedAdWatchedToday = 0;
    std::vector<RewardAdsCount> rewardAdsCount;
    bool noAd = false;
    /// A developer switch.
    bool skipAllAd = false;
    bool rated = false;
    bool sfxOn = true;
    bool musicOn = true;
    bool hapticOn = true;

    Event<> OnLevelInfoChanged;
    Event<> OnBoosterInfoChanged;
    Event<> OnNoAdChanged;
    Event<> OnSettingsChanged;
    Event<> OnLunetInfoChanged;

    Scripts::UserAttributionType UserAttributionType() const;
    void SetUserAttributionType(Scripts::UserAttributionType type) { userAttributionIndex = static_cast<int>(type); }
    int Coin() const { return coinInfo.TotalCoin(); }
    bool IsLifeAvailable() const { return lifeInfo.life > 0 || lifeInfo.IsInfiniteLife(); }

    void OnDataLoaded() override;
    /// Leaves `attemptedLevels` and `rewardAdsCount` alone, and raises nothing.
    void ResetDefault() override;
    void OnBeforeSave() override;
    void Fields(FieldTable& table) override;
    void CheckText(std::string_view text) const override;

    /// Makes up for seconds that passed while the game was closed or in the background.
    void UpdateSkipLifeTimer(int skipDuration);

    void IncreaseLevel();
    /// Raises nothing.
    void SetLevel(int value);

    /// To be called after `sfxOn`, `musicOn` or `hapticOn` has changed.
    void InvokeSettingsChanged();

    /// An id without "rw" was paid for with money, which makes the player a paying user.
    void RegisterIAPPurchase(std::string_view bundleID);

    /// How often the bundle was bought, ever or today. None when it never was.
    std::optional<int> TryGetIAPPurchase(std::string_view bundleID) const;
    std::optional<int> TryGetDailyIAPPurchase(std::string_view bundleID) const;

    std::optional<RewardAdsCount> GetAdsCountByType(RewardAdsType type) const;
    /// Does nothing for a placement without an entry.
    void IncreaseAdsCountByType(RewardAdsType type);

private:
    void FillBoosterLists();
    void ResetDailyCounts();
    void FollowClock();

    Ref<TimeManager> _clock;
};

}  // namespace Corvane::Quarrow::Scripts
