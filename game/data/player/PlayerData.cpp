/*
 * Holds the saved player state and keeps it in step with time. After a load, OnDataLoaded repairs
 * the values, makes up for time away, counts the session and day, and subscribes to the clock,
 * which drives the life timers from then on. Purchases, ads and levels change their records here,
 * while the wallet, lives and day counts live in their own types.
 */
#include "game/data/player/PlayerData.h"

#include "engine/core/Strings.h"
#include "game/data/Configurations.h"
#include "game/data/Database.h"
#include "game/data/Saturating.h"
#include "game/data/TimeManager.h"
#include "game/data/save/DataManager.h"
#include "platform/Haptics.h"

namespace Corvane::Quarrow::Scripts {

namespace {

/// Leaves room to count on, as the screens do that show the levels ahead.
constexpr int kHighestLevel = 1'000'000'000;

/// A clock that was set back counts as no time, or it would lengthen the infinite lives.
int OfflineSeconds(const DataManager& manager) {
    return std::max(0, Saturate(std::chrono::duration_cast<std::chrono::seconds>(manager.OfflineTimeSpan()).count()));
}

/// The first entry whose `member` is `key`, or null.
template <class List, class Key, class Member>
auto* FindEntry(List& list, const Key& key, Member member) {
    // The pointer leads into the list and is invalid once the list grows.
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

PlayerData& PlayerData::Current() {
    return Database::Instance().playerData;
}

UserAttributionType PlayerData::UserAttributionType() const {
    // The qualified name is needed because inside the class this method hides the enum of the same
    // name.
    return static_cast<Scripts::UserAttributionType>(userAttributionIndex);
}

void PlayerData::OnDataLoaded() {
    const DataManager& manager = DataManager::Instance();
    // Passes the loaded level through the clamp, since a save may hold a value outside 0 to
    // kHighestLevel.
    SetLevel(currentLevel);
    FillBoosterLists();
    UpdateSkipLifeTimer(OfflineSeconds(manager));
    if (manager.IsNewSession()) dayAndSession.BeginSession(manager.IsFirstSessionInDay());
    if (manager.IsFirstSessionInDay()) ResetDailyCounts();
    // Must follow BeginSession, which raises the count from 0 to 1 in a new player's first
    // session.
    if (dayAndSession.sessionCount == 1) coinInfo.AddCoin({Configurations::STARTING_COIN, true, "Starting coin"});
    platform::Haptics::Get().SetEnabled(hapticOn);
    FollowClock();
}

void PlayerData::FillBoosterLists() {
    // Only ever lengthens: a save from before a booster was added gains entries, and one with more
    // than kBoosterCount keeps them all.
    boosterUnlocked.resize(std::max(boosterUnlocked.size(), kBoosterCount));
    boosterOwned.resize(std::max(boosterOwned.size(), kBoosterCount));
}

void PlayerData::ResetDailyCounts() {
    // Only today's counts are cleared; purchaseCount stays, because the lifetime limit is judged
    // by it.
    for (IapPurchaseDataEntry& entry : iapPurchaseData) entry.dailyPurchaseCount = 0;
    for (RewardAdsCount& entry : rewardAdsCount) entry.currentCountToday = 0;
    showNoAdPackToday = false;
    rewardedAdWatchedToday = 0;
}

void PlayerData::FollowClock() {
    // A second load must not subscribe again, or each second would be taken off the life timers
    // twice.
    if (_clock) return;
    _clock = TimeManager::Instance();
    _clock->OnASecondPassedRealtime.Add(this, [this] { lifeInfo.UpdateLifeTimer(); });
    _clock->OnTimeSkip.Add(this, &PlayerData::UpdateSkipLifeTimer);
}

void PlayerData::ResetDefault() {
    // The kept members are moved into a fresh object, which then replaces this one whole, so a
    // newly added field goes back to its default unless it is carried over here.
    PlayerData defaults;
    defaults.lunetData = LunetData::Create();
    defaults.attemptedLevels = std::move(attemptedLevels);
    defaults.rewardAdsCount = std::move(rewardAdsCount);
    // Carried over because the subscriptions are tied to this object's address and still stand; a
    // null clock would make FollowClock add them again.
    defaults._clock = _clock;
    *this = defaults;

    lifeInfo.Reset();  // only now, because the cap depends on the season pass
}

void PlayerData::OnBeforeSave() {
    // The clock is null until FollowClock has run, so a save before the first load skips this.
    if (_clock) _clock->ReportTimeSkip();
}

void PlayerData::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, currentLevel, lifeInfo, coinInfo, userAttributionIndex, playCount, interLevelCooldown,
                  currentBoosterIapProgress, currentBrickPackIapProgress, lunetData, dayAndSession, iapPurchaseData,
                  boosterUnlocked, boosterOwned, playedLevels, attemptedLevels, loopPatternPosition,
                  recentSelectedIndices, featureIntroduced, eyeButtonIntroduced, showNoAdPackToday,
                  rewardedAdWatchedToday, rewardAdsCount, noAd, skipAllAd, rated, sfxOn, musicOn, hapticOn);
    // These members are derived or constant and have no field of their own to be stored in.
    table.AddComputed("UserAttributionType", UserAttributionType());
    table.AddComputed("Coin", Coin());
    table.AddComputed("IsLifeAvailable", IsLifeAvailable());
    table.AddComputed("name", std::string("PlayerData"));
    table.AddComputed("flags", 0);
}

void PlayerData::CheckText(std::string_view text) const {
    // Parses into a temporary, so the current data stays as it is. A JSON null is valid for an
    // optional and comes back empty, which is why it is refused by hand.
    if (!json::FromText<std::optional<PlayerData>>(text)) throw json::Error("expected an object, found null");
}

void PlayerData::UpdateSkipLifeTimer(int skipDuration) {
    lifeInfo.SkipTime(skipDuration);
    // Coins and level have not changed; the events let their listeners refresh after the jump.
    coinInfo.InvokeOnCoinUpdated({});
    OnLevelInfoChanged.Raise();
}

void PlayerData::IncreaseLevel() {
    AddSaturating(currentLevel, 1);
    OnLevelInfoChanged.Raise();
}

void PlayerData::SetLevel(int value) {
    // Raises no event, unlike IncreaseLevel.
    currentLevel = std::clamp(value, 0, kHighestLevel);
}

void PlayerData::InvokeSettingsChanged() {
    platform::Haptics::Get().SetEnabled(hapticOn);
    OnSettingsChanged.Raise();
}

void PlayerData::RegisterIAPPurchase(std::string_view bundleID) {
    IapPurchaseDataEntry* entry = FindEntry(iapPurchaseData, bundleID, &IapPurchaseDataEntry::bundleID);
    // The first purchase of a bundle creates its entry, which the lines below then count like any
    // other.
    if (!entry) entry = &iapPurchaseData.emplace_back(std::string(bundleID));
    AddSaturating(entry->purchaseCount, 1);
    AddSaturating(entry->dailyPurchaseCount, 1);

    // Ids with these letters anywhere in them are counted above, but neither end the run of days
    // without a paid bundle nor change the attribution.
    if (strings::Contains(bundleID, "rw")) return;
    dayAndSession.noIapDayCount = 0;
    SetUserAttributionType(UserAttributionType::PurchasedUsers);
}

std::optional<int> PlayerData::TryGetIAPPurchase(std::string_view bundleID) const {
    const auto* entry = FindEntry(iapPurchaseData, bundleID, &IapPurchaseDataEntry::bundleID);
    return entry ? std::optional(entry->purchaseCount) : std::nullopt;
}

std::optional<int> PlayerData::TryGetDailyIAPPurchase(std::string_view bundleID) const {
    const auto* entry = FindEntry(iapPurchaseData, bundleID, &IapPurchaseDataEntry::bundleID);
    // None means never bought; a bundle bought only on earlier days gives 0, since the daily reset
    // keeps its entry.
    return entry ? std::optional(entry->dailyPurchaseCount) : std::nullopt;
}

std::optional<RewardAdsCount> PlayerData::GetAdsCountByType(RewardAdsType type) const {
    const auto* entry = FindEntry(rewardAdsCount, type, &RewardAdsCount::rewardAdsType);
    // Hands out a copy, so changing it does not touch the saved counts.
    return entry ? std::optional(*entry) : std::nullopt;
}

void PlayerData::IncreaseAdsCountByType(RewardAdsType type) {
    auto* entry = FindEntry(rewardAdsCount, type, &RewardAdsCount::rewardAdsType);
    // A type without an entry is ignored; unlike a purchase, it does not create one.
    if (entry) AddSaturating(entry->currentCountToday, 1);
}

}  // namespace Corvane::Quarrow::Scripts
