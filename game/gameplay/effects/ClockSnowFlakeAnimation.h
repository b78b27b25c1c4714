#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The freeze booster's snowflake: it spins into view, and then its sparkles spread out and go.
class ClockSnowFlakeAnimation final : public Component {
public:
    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, particle); }

    Ref<SceneObject> particle;

private:
    void OnEnable() override { StartRoutine(Appear()); }

    Task Appear();
};

}  // namespace Corvane::Quarrow::Scripts
