/*
 * Sets a fill image to its starting mark, then tweens it to the target over one second once the
 * delay has passed, and calls back at the end.
 */
#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// A bar that grows from one mark to another.
class LevelProgressBox final : public Component {
public:
    Ref<ui::Image> progressImage;
    // Both marks are shares of the full image: from 0.1 to 0.35 the bar grows by a quarter of its
    // length.
    float baseProgress = 0.1f;
    float targetProgress = 0.35f;

    /// `callBack` may be empty.
    void ShowAnimation(float delay, std::function<void()> callBack) {
        // Set at once and not after the delay, so the bar waits at its starting mark, also when
        // the animation is shown again.
        progressImage->fillAmount = baseProgress;
        tween::Fill(progressImage, targetProgress, kGrowSeconds).Delay(delay).OnComplete(std::move(callBack));
    }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, progressImage, baseProgress, targetProgress); }

private:
    static constexpr float kGrowSeconds = 1;
};

}  // namespace Corvane::Quarrow::Scripts::UI
