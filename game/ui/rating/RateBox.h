#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/common/UniversalPopup.h"

namespace Corvane::Quarrow::Scripts::UI {

class StarBox;

/// Asks the store for a rating, at most once for an install. It also carries a panel of five stars, which asks for
/// feedback below five; no flow of the game opens that.
class RateBox final : public UniversalPopup {
public:
    /// The star panel. While it is active the prompt does not start.
    Ref<ui::CanvasGroup> panel;
    Ref<ui::Rect> box;
    Ref<StarBox> starBox;
    Ref<SceneObject> textBox;
    Ref<SceneObject> submitBtn;
    Ref<ui::Text> des;
    Ref<ui::Text> title;
    float smallBoxHeight = 0;
    /// With the feedback field.
    float bigBoxHeight = 0;

    void OpenRateBox();
    /// Starts the store's flow without counting as the one prompt.
    void RateAndReview() { StartTheReview(); }
    void SetStar(int star);
    void Submit();
    void Close();

    void Fields(FieldTable& table) override;

private:
    Task StartTheReview();
    void ReviewAndRemember();
    /// `Submit` hides the panel without reporting it, and the queue must not wait for it for ever.
    void OnDisable() override { ReportClose(); }

    int _lastStar = 0;
};

}  // namespace Corvane::Quarrow::Scripts::UI
