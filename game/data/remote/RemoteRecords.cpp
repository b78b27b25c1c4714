/*
 * Maps a user segment to its tuning record and lists that record's fields for reading and writing.
 */
#include "game/data/remote/RemoteRecords.h"

#include "game/data/player/PlayerData.h"

namespace Corvane::Quarrow::Scripts {

void UserAttribution::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, id, campName, banner_lv, inter_lv, inter_retry_lv, inter_cd, reward_lives_lv,
                  reward_endgame_lv, reward_booster_lv, reward_revive_lv, coin_endgame_reward, reward_coin_lv,
                  reward_coin, max_reward_lives_lv, max_reward_endgame_lv, max_reward_booster_lv, max_reward_revive_lv,
                  max_reward_coin_lv, day_blended_to_ads, day_iap_to_ads, booster_purchase_amount, booster_price_rate);
}

// The pointer leads into this config: it must not outlive it, and it shows whatever a later fetch
// assigns there.
const UserAttribution* UserAttributionConfig::GetUserAttribution(UserAttributionType type) const {
    switch (type) {
        case UserAttributionType::BlendedCampaign: return &blendedCampaign;
        case UserAttributionType::AdsCampaign: return &adsCampaign;
        case UserAttributionType::PurchasedUsers: return &purchasedUsers;
        // The one segment whose record goes by a different name.
        case UserAttributionType::IAPCampaign: return &IAPUsers;
    }
    // Reached by an integer cast to the enum that matches no member, such as 7; the player's
    // segment is stored as a plain int.
    return nullptr;
}

const UserAttribution* UserAttributionConfig::GetUserAttribution() const {
    return GetUserAttribution(PlayerData::Current().UserAttributionType());
}

}  // namespace Corvane::Quarrow::Scripts
