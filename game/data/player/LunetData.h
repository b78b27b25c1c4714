#pragma once

#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The player's progress in the season pass.
struct LunetData {
    bool userStartLunet = false;
    bool userEndLunet = false;
    /// Both are round-trip texts.
    std::string startDate;
    std::string endDate;
    int totalStarsCollected = 0;
    bool premiumPassOwned = false;
    std::vector<int> freePassStageClaimed;
    std::vector<int> premiumPassStageClaimed;

    /// A pass that has not been started, with the present time as both of its dates.
    static LunetData Create();

    /// Started, not ended, and within its dates, both included. A date that does not parse means no season.
    bool IsLunetActive() const;

    /// Both work only while the pass is active, and say whether they changed anything.
    bool CollectStars(int stars);
    bool ActivatePremiumPass();

    void Fields(FieldTable& table);
};

}  // namespace Corvane::Quarrow::Scripts
