#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Sweeps a shine across a button every few seconds.
class SlashUIEffect final : public Component {
public:
    Ref<ui::Rect> whiteSlash;
    /// Where a sweep begins and ends, from the shine's rest position.
    int minDeltaX = 0;
    int maxDeltaX = 0;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, whiteSlash, minDeltaX, maxDeltaX); }

private:
    void Awake() override { _restPosition = whiteSlash->AnchoredPosition(); }
    void OnEnable() override;
    void OnDisable() override { _whiteSlashTween.Kill(); }

    tween::Tween _whiteSlashTween;
    Vec2 _restPosition;
};

}  // namespace Corvane::Quarrow::Scripts::UI
