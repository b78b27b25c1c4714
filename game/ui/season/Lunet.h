#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/ui/common/UniversalPopup.h"
#include "game/ui/season/PassStageBox.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The season pass's panel: the ladder of stages with their rewards, the bonus bank below it and the time left.
class Lunet final : public UniversalPopup {
public:
    Template passStageBoxTemplate;
    /// The block above the first row.
    Ref<ui::Rect> tickedBox;
    /// What scrolls: that block, the rows and the bank.
    Ref<ui::Rect> contentBox;
    /// Runs down the whole of `contentBox`.
    Ref<ui::Image> progressBar;
    Ref<SceneObject> activatePremiumButton;
    Ref<SceneObject> activatedPremiumPass;
    Ref<ui::Text> timeLeftText;
    Ref<ui::Rect> bonusBank;
    /// These two are optional.
    Ref<ui::Image> bonusBankCoinFill;
    Ref<ui::Text> bonusBankCoinCountText;
    Ref<SceneObject> tutorialPanel;
    Ref<ui::Image> stageProgressBar;
    Ref<ui::Text> stageProgressBarText;
    Ref<ui::Text> stageText;
    /// Stands where the currency bar comes, and makes way for it.
    Ref<SceneObject> headerArt;

    void Open();
    void OpenWithTutorial();
    void OnActuallyShown(const std::any& additionalData) override;

    void Refresh();
    void UpdateStageProgress(int unlockedStageIndex, int totalStars, const LunetConfig& config);
    void UpdateTimeLeft();

    void ShowCurrencyBox(bool show);
    /// Unless the bar is asked for again, or the panel closes, before then.
    void HideCurrencyBoxAfter(float seconds);

    void Fields(FieldTable& table) override;

private:
    void OnDisable() override;
    void RefreshRows(const LunetConfig& config, int unlocked);
    void ShowBonusBank(int coins);
    /// From the top of the content to the top of a stage's row.
    float DepthOf(int stage) const;
    void ScrollTo(int stage);

    std::vector<Ref<PassStageBox>> _stageBoxes;
    bool _isFirstOpen = false;
    Task _hideCurrencyBox;
};

}  // namespace Corvane::Quarrow::Scripts::UI
