#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "telemetry/Prelude.h"

namespace lib::timing::UpdateOptimize {

/// A component whose work runs when it is enabled and then once in every interval of real time, not in every frame.
class UpdateOptimizeComponent : public Component {
protected:
    virtual void DoUpdate() = 0;
    virtual float GetTimeInterval() const { return 1; }

    void OnEnable() override { DoUpdate(); }

private:
    void Update() override {
        if (Time::RealNow() <= _lastTimeUpdate + GetTimeInterval()) return;
        _lastTimeUpdate = Time::RealNow();
        DoUpdate();
    }

    double _lastTimeUpdate = 0;
};

}  // namespace lib::timing::UpdateOptimize
