#pragma once

#include "engine/tasks/Waits.h"
#include "game/ui/common/Panels.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Closes its object by itself, a while after each activation.
class PassingBanner final : public Component {
public:
    float seconds = 1.5f;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, seconds); }

private:
    void OnEnable() override { StartRoutine(CloseLater()); }

    Task CloseLater() {
        co_await Delay(seconds);
        ClosePanel(Object());
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
