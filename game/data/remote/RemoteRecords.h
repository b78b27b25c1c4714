#pragma once

#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"
#include "game/data/player/UserAttributionType.h"

namespace Corvane::Quarrow::Scripts {

/// The base of a remote record `T`, whose text is its compact JSON.
template <class T>
struct PrintableConfig {
    std::string ToString() const { return json::ToText(static_cast<const T&>(*this)); }

private:
    friend T;
    PrintableConfig() = default;
};

struct LevelTimeConfig : PrintableConfig<LevelTimeConfig> {
    LevelTimeConfig() = default;

    /// Seconds by level file index.
    std::vector<int> levelTimes;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, levelTimes); }
};

struct LevelDurationConfig {
    std::vector<int> levelDurationsVariant0;
    std::vector<int> levelDurationsVariant1;
    std::vector<float> levelMovesMultiplier;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, levelDurationsVariant0, levelDurationsVariant1, levelMovesMultiplier);
    }
};

/// The ad and reward tuning of one user segment. `Configurations` gives the fields their meanings.
struct UserAttribution {
    int id = 0;
    std::string campName;
    int banner_lv = 0;
    int inter_lv = 0;
    int inter_retry_lv = 0;
    int inter_cd = 0;
    int reward_lives_lv = 0;
    int reward_endgame_lv = 0;
    int reward_booster_lv = 0;
    int reward_revive_lv = 0;
    int coin_endgame_reward = 0;
    int reward_coin_lv = 0;
    int reward_coin = 0;
    int max_reward_lives_lv = 0;
    int max_reward_endgame_lv = 0;
    int max_reward_booster_lv = 0;
    int max_reward_revive_lv = 0;
    int max_reward_coin_lv = 0;
    int day_blended_to_ads = 0;
    int day_iap_to_ads = 0;
    int booster_purchase_amount = 0;
    int booster_price_rate = 0;

    void Fields(FieldTable& table);
};

struct UserAttributionConfig : PrintableConfig<UserAttributionConfig> {
    UserAttributionConfig() = default;

    UserAttribution blendedCampaign;
    UserAttribution adsCampaign;
    UserAttribution purchasedUsers;
    UserAttribution IAPUsers;

    /// Null for a number that names no segment.
    const UserAttribution* GetUserAttribution(UserAttributionType type) const;
    /// The same for the player's own segment.
    const UserAttribution* GetUserAttribution() const;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, blendedCampaign, adsCampaign, purchasedUsers, IAPUsers); }
};

}  // namespace Corvane::Quarrow::Scripts
