#pragma once

#include "sdk/core/console/IDebuggerCategory.h"

namespace Kivra::Adjust {

/// The debug console's box for attribution. Without a wrapper or its settings, their rows are empty.
class AdjustDebugger final : public DebuggerCategoryT<AdjustDebugger> {
public:
    std::vector<DebuggerButton> Buttons() const override;
    std::vector<DebuggerField> Fields() const override;

    /// Rich text, with the newest event first.
    static std::string GetStringEventList();
};

}  // namespace Kivra::Adjust
