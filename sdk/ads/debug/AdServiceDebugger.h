#pragma once

#include "sdk/core/console/IDebuggerCategory.h"

namespace Kivra {

/// The debug console's box for `IAdService`, with a button for each of its requests.
class AdServiceDebugger final : public IDebuggerCategory {
public:
    std::string Name() const override { return "AdService"; }
    std::vector<DebuggerButton> Buttons() const override;
    std::vector<DebuggerField> Fields() const override;
    std::vector<DebuggerObjectField> ObjectFields() const override;
};

}  // namespace Kivra
