#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The loading bar, which is the game in small: a seat slides along a row of settlers, and each drops in. It starts
/// over for as long as the loading takes.
class LoadingParade final : public Component {
public:
    Ref<SceneObject> seat;
    Ref<ui::Text> countText;
    /// From left to right.
    std::vector<Ref<SceneObject>> settlers;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, seat, countText, settlers); }

private:
    void OnEnable() override { StartRoutine(Parade()); }

    Task Parade();
    Task Collect(Ref<SceneObject> settler);
};

}  // namespace Corvane::Quarrow::Scripts
