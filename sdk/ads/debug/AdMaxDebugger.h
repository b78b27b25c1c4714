#pragma once

#include "sdk/core/console/IDebuggerCategory.h"

namespace Kivra::Advertisement::Max {

/// The debug console's box for mediation: segments, floors, and the way to the ad unit panel.
class AdMaxDebugger final : public DebuggerCategoryT<AdMaxDebugger> {
public:
    std::vector<DebuggerButton> Buttons() const override;
    std::vector<DebuggerField> Fields() const override;
    std::vector<DebuggerObjectField> ObjectFields() const override;
};

}  // namespace Kivra::Advertisement::Max
