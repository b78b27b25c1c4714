#pragma once

#include <vector>

#include "game/ui/rating/StarRate.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The row of stars inside a `RateBox`.
class StarBox final : public Component {
public:
    /// From left to right.
    std::vector<Ref<StarRate>> stars;
    ui::Sprite on;
    ui::Sprite off;

    /// Tells the rate box, and lights that many stars one after another.
    void SetStar(int star);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, stars, on, off); }

private:
    Task LightStars(int count);
};

}  // namespace Corvane::Quarrow::Scripts::UI
