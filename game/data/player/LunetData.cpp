/*
 * Guards the season pass: stars and the premium pass are accepted only while IsLunetActive holds.
 * It checks the flags and dates afresh on each call, so a season runs out without any further
 * step.
 */
#include "game/data/player/LunetData.h"

#include "game/data/Saturating.h"
#include "platform/DateTime.h"

namespace Corvane::Quarrow::Scripts {

using platform::DateTime;

LunetData LunetData::Create() {
    LunetData data;
    data.startDate = DateTime::Now().ToRoundTripText();
    // Copied instead of reading the clock again, so that both texts are identical.
    data.endDate = data.startDate;
    return data;
}

bool LunetData::IsLunetActive() const {
    if (!userStartLunet || userEndLunet) return false;
    const std::optional<DateTime> start = DateTime::Parse(startDate);
    const std::optional<DateTime> end = DateTime::Parse(endDate);
    const DateTime now = DateTime::Now();
    return start && end && *start <= now && now <= *end;
}

bool LunetData::CollectStars(int stars) {
    if (!IsLunetActive()) return false;
    AddSaturating(totalStarsCollected, stars);
    return true;
}

bool LunetData::ActivatePremiumPass() {
    // Buying twice also gives false, so true marks the one call that switched the pass on.
    if (!IsLunetActive() || premiumPassOwned) return false;
    premiumPassOwned = true;
    return true;
}

void LunetData::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, userStartLunet, userEndLunet, startDate, endDate, totalStarsCollected, premiumPassOwned,
                  freePassStageClaimed, premiumPassStageClaimed);
}

}  // namespace Corvane::Quarrow::Scripts
