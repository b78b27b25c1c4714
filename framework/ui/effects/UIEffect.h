#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::UI {

/// Animates its object in when enabled, and out through `Close`. The running tweens are its only state. By itself it
/// has no animation, and serves as a container whose child effects hide together.
class UIEffect : public ui::Element {
public:
    using Callback = std::function<void()>;

    std::vector<Ref<UIEffect>> childEffects;
    bool autoPlay = true;
    /// Keeps playing while game time stands still.
    bool deltaTimeIndependent = false;
    /// Rebuilds the layout groups below at the start and the end of showing.
    bool forceRebuildLayout = false;

    virtual void ShowEffect() { RebuildLayout(); }
    virtual void FinishShowEffect() { RebuildLayout(); }
    /// `endCallback` may be empty.
    virtual void HideEffect(Callback endCallback, float pDelay);

    /// Hides, and then deactivates the object if `disable` is set.
    virtual void Close(bool disable, float pDelay);
    virtual void Close(float pDelay) { Close(true, pDelay); }
    void Close() { Close(true, 0); }
    /// Hides, calls back and deactivates the object, in that order.
    void Close(Callback endCallback);

    void Fields(FieldTable& table) override;

protected:
    void OnEnable() override;

    /// Puts a tween on this effect's clock, and ends it with this effect.
    tween::Tween Timed(const tween::Tween& tween, float delay) const;
    ui::CanvasGroup& GetOrAddGroup() const { return Object().GetOrAddComponent<ui::CanvasGroup>(); }
    /// From transparent to opaque.
    tween::Tween FadeIn(ui::CanvasGroup& group, float seconds, float delay) const;

private:
    void RebuildLayout();
};

}  // namespace Norviks::Runtime::UI
