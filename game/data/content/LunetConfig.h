#pragma once

#include <vector>

#include "game/data/content/ShopItem.h"

namespace Corvane::Quarrow::Scripts {

struct PassItem {
    ItemRef item;
    int amount = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, item, amount); }
};

struct LunetStage {
    /// On top of the stars of all earlier stages.
    int starsRequired = 0;
    PassItem freeReward;
    PassItem premiumReward;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, starsRequired, freeReward, premiumReward); }
};

/// The season pass's ladder of stages.
struct LunetConfig {
    std::vector<LunetStage> stages;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, stages); }
};

}  // namespace Corvane::Quarrow::Scripts
