#pragma once

#include "engine/ui/Rect.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::UI {

/// A bar that shows progress by pulling in the right edge of a fill stretched over its container.
class ProgressBarSlicedImage final : public Component {
public:
    Ref<ui::Rect> fillRect;
    /// The object's own rectangle unless set.
    Ref<ui::Rect> containerRect;
    float currentProgress = 0.5f;

    void UpdateProgress(float progress);

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void Start() override { UpdateProgress(currentProgress); }
};

}  // namespace Norviks::Runtime::UI
