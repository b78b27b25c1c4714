#pragma once

#include "engine/ui/controls/Control.h"
#include "sdk/core/console/CanvasSdkDebugger.h"

namespace Kivra::Adjust {

/// Opens the SDK's debug console when its object is tapped.
class ButtonShowDebugger final : public ui::Control {
public:
    bool TakesTaps() const override { return true; }
    void OnTap() override { SdkDebugger::Show(); }
};

}  // namespace Kivra::Adjust
