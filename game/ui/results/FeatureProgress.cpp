/*
 * Finds the nearest unlock levels on both sides of the won level in one pass, so the features may
 * come in any order.
 */
#include "game/ui/results/FeatureProgress.h"

#include <algorithm>

namespace Corvane::Quarrow::Scripts::UI {

std::optional<FeatureProgress> FeatureProgress::After(int wonLevel, std::span<const FeatureIntroduction> features) {
    const FeatureIntroduction* next = nullptr;
    int previousLevel = 0;
    for (const FeatureIntroduction& feature : features) {
        if (feature.featureUnlockLevel <= wonLevel) {
            previousLevel = std::max(previousLevel, feature.featureUnlockLevel);
        } else if (!next || feature.featureUnlockLevel < next->featureUnlockLevel) {
            next = &feature;
        }
    }
    if (!next) return std::nullopt;
    // With unlocks at 5 and 10, winning level 7 gives 7 + 1 - 5 = 3 of 5; winning level 9 gives 5
    // of 5.
    return FeatureProgress{next->featureImage, wonLevel + 1 - previousLevel, next->featureUnlockLevel - previousLevel};
}

}  // namespace Corvane::Quarrow::Scripts::UI
