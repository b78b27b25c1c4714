#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Bounces its object on its parent's origin. It keeps time by the clock alone, so a copy in the next scene carries
/// the same hop on.
class Hop final : public Component {
public:
    float height = 90;
    float seconds = 0.6f;
    /// The share of a hop by which it is ahead of the clock.
    float lead = 0;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, height, seconds, lead); }

private:
    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace Corvane::Quarrow::Scripts::UI
