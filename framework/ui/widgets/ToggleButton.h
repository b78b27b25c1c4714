#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::UI {

/// A switch with one picture for each state. It starts off, and touches its icon only on a change.
class ToggleButton : public Component {
public:
    Ref<ui::Image> icon;
    ui::Sprite iconOn;
    ui::Sprite iconOff;
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }

    virtual void SetState(bool state, bool invokeEvent = true) {
        if (state == _isOn) return;
        _isOn = state;
        icon->sprite = state ? iconOn : iconOff;
        if (invokeEvent) OnValueChanged.Raise(state);
    }

    virtual void OnClick() { SetState(!_isOn, true); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, icon, iconOn, iconOff); }

protected:
    bool _isOn = false;
};

}  // namespace Norviks::Runtime::UI
