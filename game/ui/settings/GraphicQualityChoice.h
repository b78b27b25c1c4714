#pragma once

#include <vector>

#include "game/ui/settings/GraphicSettingButton.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The row of option buttons with which the player chooses the graphics quality.
class GraphicQualityChoice final : public Component {
public:
    /// By quality level.
    std::vector<Ref<GraphicSettingButton>> options;

    void SetQuality(int level);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, options); }

private:
    void LateUpdate() override;

    int _shownLevel = -1;
};

}  // namespace Corvane::Quarrow::Scripts::UI
