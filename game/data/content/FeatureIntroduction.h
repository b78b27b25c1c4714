#pragma once

#include <string>

#include "engine/json/FieldTable.h"
#include "engine/ui/Sprite.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The card that introduces a mechanic, once, at the level where it first appears.
struct FeatureIntroduction {
    /// Also what `PlayerData::featureIntroduced` remembers it by.
    std::string featureName;
    std::string featureDescription;
    ui::Sprite featureImage;
    /// Compared with `PlayerData::currentLevel`.
    int featureUnlockLevel = 0;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, featureName, featureDescription, featureImage, featureUnlockLevel);
    }
};

}  // namespace Corvane::Quarrow::Scripts
