#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::UI {

/// Jumps a scroll view to one of its items. The content must be anchored at the frame's bottom left.
class ScrollToCenter final : public Component {
public:
    Ref<ui::ScrollView> scrollRect;

    /// Centres `target` as far as the content's ends allow.
    void CenterOn(const ui::Rect& target);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, scrollRect); }
};

}  // namespace Norviks::Runtime::UI
