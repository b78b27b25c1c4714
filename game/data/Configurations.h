#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Owner.h"
#include "game/Prelude.h"
#include "platform/DateTime.h"

/// The game's tuning numbers. Nothing is cached: a getter answers from the current remote value and the player's
/// current user segment, and before `Initialize` from the values stored with the asset.
namespace Corvane::Quarrow::Scripts::Configurations {

/// World units.
inline constexpr int MOVE_CELL_SIZE = 2;
inline constexpr bool ENABLE_PRECISION_PHYSICS_CHECK = true;
/// Seconds.
inline constexpr int REGAIN_LIFE_INTERVAL = 1800;
inline constexpr int STARTING_COIN = 400;
inline constexpr int REWARD_AD_MULTIPLIER = 2;
inline constexpr int AD_BREAK_REWARD = 0;
inline constexpr int CONTINUE_PRICE = 900;
inline constexpr int FULL_REFILL_LIFE_PRICE = 900;
inline constexpr bool ENABLE_BOUNCE_BRICK_VISUAL = true;
inline constexpr int STARTER_BOOSTER_AMOUNT = 2;
inline constexpr int BOOSTER_BUY_AMOUNT = 3;
/// Below this level the next one starts without the home menu.
inline constexpr int NO_RETURN_TO_MENU_LEVEL = 15;
inline constexpr bool ENABLE_IAP_RECOMMENDATION = true;
/// By booster index: freeze, hammer, clean.
inline constexpr std::array BOOSTER_UNLOCK_LEVEL{7, 11, 15};
inline constexpr std::array BOOSTER_PACK_BUY_PRICE{900, 1200, 1600};
/// Seconds.
inline constexpr int CONTINUE_TIME_TO_ADD = 20;
inline constexpr int FREEZE_BOOSTER_TIMER = 10;
/// 1 allows an ad break after every won level.
inline constexpr int INTER_LEVEL_INTERVAL = 1;

inline constexpr const char* RW_REGAIN_LIFE = "RW_REGAIN_LIFE";
inline constexpr const char* RW_CONTINUE = "RW_CONTINUE";
inline constexpr const char* RW_MULTIPLY_COIN = "RW_MULTIPLY_COIN";
inline constexpr const char* RW_BUY_BOOSTER = "RW_BUY_BOOSTER";
inline constexpr const char* RW_BUY_LIFE = "RW_BUY_LIFE";
inline constexpr const char* RW_EXTRA_COIN = "RW_EXTRA_COIN";
inline constexpr const char* RW_UNLOCK_OBSTACLE = "RW_UNLOCK_OBSTACLE";
inline constexpr const char* FA_END_LEVEL = "FA_END_LEVEL";
inline constexpr const char* FA_FAIL_LEVEL = "FA_FAIL_LEVEL";

/// Whether a seat released at speed is let go only once it has slowed down. The debug options assign to it.
bool& ENABLE_BRICK_MOVEMENT_BUFFER();

int GENERATOR_RANDOM_SEED();

/// Higher while the season pass's premium track is owned.
int MAX_LIFE();

const std::string& LEVEL_LIST_BASE();
const std::string& LEVEL_LIST_VARIANT_1();
const std::string& LEVEL_LIST_VARIANT_2();
const std::string& LEVEL_LIST_VARIANT_3();
int USE_TEST_VARIANT();
/// Seconds by level file index.
const std::vector<int>& LEVEL_TIMES();
int BACKGROUND_SKIN_ID();

/// None when the text is no date, which means that there is no season.
std::optional<platform::DateTime> LUNET_START_DATE();
std::optional<platform::DateTime> LUNET_END_DATE();

bool BANNER_ENABLE();
int BANNER_MINIMUM_LEVEL();

bool INTER_ENABLE();
int INTER_MINIMUM_LEVEL();
int INTER_RETRY_MINIMUM_LEVEL();
int INTER_MINIMUM_DAY();
/// Seconds without an interstitial after one, and after a rewarded ad.
int AD_INTERVAL();
int AD_INTERVAL_AFTER_REWARD();

/// Coins for a won level.
int REWARD_COIN();
int LEVEL_UNLOCK_X2_COIN_REWARD();

/// The shown level from which that rewarded ad is offered; never at 0 or less.
int REWARD_LIVES_LEVEL();
int REWARD_BOOSTER_LEVEL();
int REWARD_REVIVE_LEVEL();

/// A negative cap is none.
int MAX_REWARD_LIVES_PER_DAY();
int MAX_REWARD_ENDGAME_PER_DAY();
int MAX_REWARD_BOOSTER_PER_DAY();
int MAX_REWARD_REVIVE_PER_DAY();
int MAX_REWARD_COIN_PER_DAY();

/// Days without a purchase after which a player moves to the ads segment.
int DAY_BLENDED_TO_ADS();
int DAY_IAP_TO_ADS();

int BOOSTER_PURCHASE_AMOUNT();
int BOOSTER_PRICE_RATE();

/// Makes every remote entry take its fetched value.
void Initialize();
bool IsInitialized();
void RegisterOnInitComplete(Owner owner, std::function<void()> action);

}  // namespace Corvane::Quarrow::Scripts::Configurations
