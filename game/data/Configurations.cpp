/*
 * Connects each tuning getter to its source. Values that depend on the kind of player come through
 * Segment, shared ones straight from the remote collection, the life cap from the player data and
 * the generator seed from LevelKeySetting. Setup calls pass through to the same remote collection,
 * and no getter checks whether they have been made.
 */
#include "game/data/Configurations.h"

#include "engine/core/PerRun.h"
#include "game/data/keys/LevelKeySetting.h"
#include "game/data/player/PlayerData.h"
#include "game/data/remote/RemoteConfigCollection.h"

namespace Corvane::Quarrow::Scripts::Configurations {

namespace {

constexpr int kLifeCap = 5;
constexpr int kPremiumLifeCap = 8;
/// A remote reward is still multiplied before it is paid.
constexpr int kLargestReward = 1'000'000;

// Gives the switch its starting value, so a new instance begins switched on.
struct Switches {
    bool brickMovementBuffer = true;
};

RemoteConfigCollection& Remote() {
    return RemoteConfigCollection::Instance();
}

/// A player whose segment is unknown is tuned like a new one.
const UserAttribution& Segment() {
    // The result refers into the remote value, so read the field at once and do not keep the
    // reference.
    const UserAttributionConfig& config = Remote().userAttributionConfig.value;
    const UserAttribution* segment = config.GetUserAttribution();
    return segment ? *segment : config.blendedCampaign;
}

}  // namespace

bool& ENABLE_BRICK_MOVEMENT_BUFFER() {
    // One static holder serves every caller, and the returned reference lets an assignment reach
    // it.
    static PerRun<Switches> switches;
    return switches->brickMovementBuffer;
}

int GENERATOR_RANDOM_SEED() {
    return LevelKeySetting::Instance().generatorSeed;
}

int MAX_LIFE() {
    // Only the cap changes with the pass; lives already above it are not trimmed here.
    return PlayerData::Current().lunetData.premiumPassOwned ? kPremiumLifeCap : kLifeCap;
}

const std::string& LEVEL_LIST_BASE() {
    return Remote().levelListBase.value;
}

const std::string& LEVEL_LIST_VARIANT_1() {
    return Remote().levelListVariant1.value;
}

const std::string& LEVEL_LIST_VARIANT_2() {
    return Remote().levelListVariant2.value;
}

const std::string& LEVEL_LIST_VARIANT_3() {
    return Remote().levelListVariant3.value;
}

int USE_TEST_VARIANT() {
    return Remote().useTestVariants.value;
}

const std::vector<int>& LEVEL_TIMES() {
    return Remote().levelTimeConfig.value.levelTimes;
}

int BACKGROUND_SKIN_ID() {
    return Remote().backgroundSkinID.value;
}

std::optional<platform::DateTime> LUNET_START_DATE() {
    // The text is parsed again on each call, so the result follows a changed remote value.
    return platform::DateTime::Parse(Remote().lunetStartDate.value);
}

std::optional<platform::DateTime> LUNET_END_DATE() {
    return platform::DateTime::Parse(Remote().lunetEndDate.value);
}

bool BANNER_ENABLE() {
    return Remote().bannerEnable.value;
}

int BANNER_MINIMUM_LEVEL() {
    return Segment().banner_lv;
}

bool INTER_ENABLE() {
    // The level doubles as the switch: 0 or less turns interstitials off, 8 turns them on.
    return Segment().inter_lv > 0;
}

int INTER_MINIMUM_LEVEL() {
    // Passed on as it is, so ask INTER_ENABLE first: a 0 here means off, not from the first level.
    return Segment().inter_lv;
}

int INTER_RETRY_MINIMUM_LEVEL() {
    return Segment().inter_retry_lv;
}

int INTER_MINIMUM_DAY() {
    // A negative day counts as 0.
    return std::max(0, Remote().interstitialMinDay.value);
}

int AD_INTERVAL() {
    return Segment().inter_cd;
}

int AD_INTERVAL_AFTER_REWARD() {
    // Reads the same field as AD_INTERVAL, so one remote change moves both waits.
    return Segment().inter_cd;
}

int REWARD_COIN() {
    // A negative reward pays nothing. The upper limit leaves room for the multiplier: 1,000,000
    // times 2 is far below the largest int.
    return std::clamp(Segment().coin_endgame_reward, 0, kLargestReward);
}

int LEVEL_UNLOCK_X2_COIN_REWARD() {
    return Segment().reward_endgame_lv;
}

int REWARD_LIVES_LEVEL() {
    return Segment().reward_lives_lv;
}

int REWARD_BOOSTER_LEVEL() {
    return Segment().reward_booster_lv;
}

int REWARD_REVIVE_LEVEL() {
    return Segment().reward_revive_lv;
}

int MAX_REWARD_LIVES_PER_DAY() {
    // The value is a count a day despite the field's ending. It is not clamped, since a negative
    // one stands for no cap.
    return Segment().max_reward_lives_lv;
}

int MAX_REWARD_ENDGAME_PER_DAY() {
    return Segment().max_reward_endgame_lv;
}

int MAX_REWARD_BOOSTER_PER_DAY() {
    return Segment().max_reward_booster_lv;
}

int MAX_REWARD_REVIVE_PER_DAY() {
    return Segment().max_reward_revive_lv;
}

int MAX_REWARD_COIN_PER_DAY() {
    return Segment().max_reward_coin_lv;
}

int DAY_BLENDED_TO_ADS() {
    return Segment().day_blended_to_ads;
}

int DAY_IAP_TO_ADS() {
    return Segment().day_iap_to_ads;
}

int BOOSTER_PURCHASE_AMOUNT() {
    return Segment().booster_purchase_amount;
}

int BOOSTER_PRICE_RATE() {
    return Segment().booster_price_rate;
}

void Initialize() {
    Remote().Init();
}

bool IsInitialized() {
    // A false answer does not stop the getters, so callers that need fetched values must wait for
    // it or register an action.
    return Remote().Fetched();
}

void RegisterOnInitComplete(Owner owner, std::function<void()> action) {
    Remote().RegisterOnFetchComplete(owner, std::move(action));
}

}  // namespace Corvane::Quarrow::Scripts::Configurations
