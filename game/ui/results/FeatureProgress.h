#pragma once

#include <optional>
#include <span>

#include "game/data/content/FeatureIntroduction.h"

namespace Corvane::Quarrow::Scripts::UI {

/// How far a win brings the player from the last introduced feature toward the next.
struct FeatureProgress {
    /// For a win of the level with that index; none when no feature lies ahead.
    static std::optional<FeatureProgress> After(int wonLevel, std::span<const FeatureIntroduction> features);

    ui::Sprite nextImage;
    /// Levels won on this stretch, including this one.
    int done = 0;
    int span = 0;
};

}  // namespace Corvane::Quarrow::Scripts::UI
