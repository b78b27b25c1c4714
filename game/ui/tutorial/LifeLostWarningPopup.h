#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/common/Panels.h"
#include "game/ui/common/UniversalPopup.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Asks whether restarting or quitting a level is worth a life.
class LifeLostWarningPopup final : public UniversalPopup {
public:
    Ref<ui::Image> buttonImage;
    ui::Sprite redButtonSprite;
    ui::Sprite blueButtonSprite;
    /// The labels that go with the blue and the red button.
    Ref<ui::Text> proceedTextGreen;
    Ref<ui::Text> proceedTextRed;

    /// At most one of the two actions runs: `onOk` before the popup hides, or `onCancel` after.
    void Init(std::function<void()> onOk, std::function<void()> onCancel, std::string_view proceedText,
              bool useRedButton);
    void OnOk();
    void Close();

    void Fields(FieldTable& table) override;

private:
    void OnEnable() override { _outcome.Open(); }
    void OnDisable() override { ReportClose(); }

    std::function<void()> _onCancel;
    std::function<void()> _onOk;
    Outcome _outcome;
};

}  // namespace Corvane::Quarrow::Scripts::UI
