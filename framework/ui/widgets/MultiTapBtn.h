#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::UI {

/// Fires after `tapCount` taps on its object's button, each less than a second after the one before.
class MultiTapBtn : public Component {
public:
    int tapCount = 10;
    Event<> onMultiTap;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, tapCount); }

protected:
    virtual void OnMultiTap() { onMultiTap.Raise(); }

private:
    void Awake() override;
    void OnTap();
    Task ResetAfterAPause();

    int _currentTapCount = 0;
};

}  // namespace Norviks::Runtime::UI
