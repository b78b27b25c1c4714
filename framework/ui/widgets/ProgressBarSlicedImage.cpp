/*
 * Turns a progress value into the right offset of a fill rectangle, measured against the
 * container's current width.
 */
#include "framework/ui/widgets/ProgressBarSlicedImage.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Norviks::Runtime::UI {

void ProgressBarSlicedImage::UpdateProgress(float progress) {
    currentProgress = std::clamp(progress, 0.0f, 1.0f);
    // The clamped value is already stored here, so it is kept even when there is nothing to draw.
    if (!fillRect || !containerRect) return;

    const float width = containerRect->Width();
    if (width <= 0) return Log::Warning("Container width is zero or negative. ({})", Describe());
    // At width 200 and progress 0.25 the offset is -150, which leaves 50 filled. The vertical
    // offset is kept.
    fillRect->SetOffsetMax({-width * (1 - currentProgress), fillRect->OffsetMax().y});
}

void ProgressBarSlicedImage::Fields(FieldTable& table) {
    table.AddOptional("fillRect", fillRect);
    table.AddOptional("containerRect", containerRect);
    ENGINE_FIELDS(table, currentProgress);
}

void ProgressBarSlicedImage::Awake() {
    if (!containerRect) containerRect = Object().GetComponent<ui::Rect>();
    if (!fillRect) Log::Error("The fill rectangle of {} is not assigned.", Describe());
    if (!containerRect) Log::Error("The container rectangle of {} could not be found.", Describe());
    if (!fillRect || !containerRect) SetEnabled(false);
}

}  // namespace Norviks::Runtime::UI
