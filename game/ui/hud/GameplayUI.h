#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/ISessionHud.h"
#include "game/flow/PendingStep.h"
#include "game/ui/results/FailPanelResult.h"

namespace Corvane::Quarrow::Scripts {
class BoosterButton;
class GameManager;
class PuzzleBoardProcessor;
class PuzzlePlayer;
}  // namespace Corvane::Quarrow::Scripts

namespace Corvane::Quarrow::Scripts::UI {

class AdBreakPanel;
class BoosterSelectNotiBox;
class BoosterUnlockPanel;
class FailPanel;
class MechanicIntroducingPanel;
class SuccessPanel;
class TutorialPanel;
class UniversalUI;
class UnlockAreaPopup;

/// The screen of a level: its bars, countdown and boosters, its introductions and result panels, and the ways to quit
/// or restart it. `GameManager` owns the level's state; the HUD only shares its record.
class GameplayUI final : public Component, public ISessionHud {
public:
    static constexpr const char* ShaderPropMapDark = "_MapDark";
    static constexpr const char* ShaderPropHolesDark = "_HolesDark";
    static constexpr const char* ShaderPropCharacterDark = "_CharacterDark";

    Ref<UniversalUI> universalUI;
    Ref<PuzzleBoardProcessor> puzzleBoardProcessor;
    Ref<PuzzlePlayer> puzzlePlayer;
    Ref<GameManager> gameManager;
    /// By booster index.
    std::vector<Ref<BoosterButton>> boosterButtons;
    Ref<ui::Text> levelText;
    Ref<SceneObject> levelEditorPanel;

    Ref<SuccessPanel> successPanel;
    Ref<FailPanel> failPanel;
    Ref<AdBreakPanel> adBreakPanel;

    /// Blocks all input while an introduction is due.
    Ref<SceneObject> initialLockPanel;
    Ref<BoosterUnlockPanel> boosterUnlockPanel;
    Ref<MechanicIntroducingPanel> mechanicIntroducingPanel;
    Ref<TutorialPanel> tutorialPanel;
    Ref<UnlockAreaPopup> unlockAreaPopup;
    Ref<SceneObject> tutorialHandMoveUpDown;

    Ref<SceneObject> boosterBox;
    Ref<SceneObject> topBox;
    /// The board camera's background when nothing is highlighted.
    Color normalBgColor;
    /// By skin id.
    std::vector<Color> bgColors;
    float highlightTweenDuration = 0.3f;
    Ease highlightEase = Ease::OutQuad;

    Ref<SceneObject> timerBox;
    Ref<ui::Image> timerFillImage;
    Ref<ui::Text> levelTimerText;
    Ref<SceneObject> freezeEffect;
    Ref<ui::Image> timerFreezeFillImage;
    Ref<ui::Text> levelTimerFreezeText;

    Ref<SceneObject> replayButton;
    Ref<SceneObject> settingButton;
    Ref<SceneObject> puzzlePlayerInputArea;
    Ref<BoosterSelectNotiBox> boosterSelectNotiBox;
    Ref<SceneObject> hardLevelBanner;
    Ref<SceneObject> superHardLevelBanner;

    Ref<ui::Image> topBg;
    Ref<ui::Image> bottomBg;
    Ref<ui::Image> booster1Bg;
    Ref<ui::Image> booster2Bg;
    Ref<ui::Image> booster3Bg;
    Ref<ui::Image> timeBg1;
    Ref<ui::Image> timeBg2;
    /// The faces of the bars' other buttons, which look like the boosters'.
    std::vector<Ref<ui::Image>> barButtonBgs;

    ui::Sprite topSpriteNormal;
    ui::Sprite topSpriteHard;
    ui::Sprite topSpriteSuperHard;
    ui::Sprite bottomSpriteNormal;
    ui::Sprite bottomSpriteHard;
    ui::Sprite bottomSpriteSuperHard;
    ui::Sprite boosterBgNormal;
    ui::Sprite boosterBgHard;
    ui::Sprite boosterBgSuperHard;
    ui::Sprite timeBgNormal;
    ui::Sprite timeBgHard;
    ui::Sprite timeBgSuperHard;

    /// Empty once a level has been quit or lost for good.
    const std::shared_ptr<LevelRuntimeData>& CachedLevelRuntimeData() const { return _cachedLevelRuntimeData; }
    /// There is a level and it has no result yet. Only then do the HUD's buttons act.
    bool IsLevelRunning() const;

    void InitLevel(std::shared_ptr<LevelRuntimeData> levelRuntimeData) override;
    void UpdateLevelText(std::string_view text) override { levelText->SetText(text); }
    void SetBackgroundColor(int skinID) override;
    void TogglePuzzlePlayerInputArea(bool isActive) override { puzzlePlayerInputArea->SetActive(isActive); }
    void ToggleHoleVisible(bool value);
    void OpenLevelEditorPanel() override;
    void CloseLevelEditorPanel() override { levelEditorPanel->SetActive(false); }

    void HideTutorialHandMoveUpDown() override { tutorialHandMoveUpDown->SetActive(false); }
    void OpenTutorialPanel(SceneObject& target, std::string_view tutTextContent);
    void SetInitialLockPanel(bool state) { initialLockPanel->SetActive(state); }
    void ShowUnlockAreaPopup(std::function<void()> onWatchedAd);

    void UpdateLevelTimerText(int time);
    void SetFreezeTimer(bool isFreeze) override;
    void UpdateLevelFreezeTimerText(int time, int totalFreezeTime) override;

    void ActivateBooster(int index);
    void OnBoosterModeChanged(bool isBoosterMode);
    void OpenTargetSelectPanel(int index) override;
    void CloseTargetSelectPanel(bool unPause) override;
    void CancelBoosterSelect();
    void HighlightSeats() override;
    void HighlightSetters() override;
    void StopHighlight() override;
    /// Replaces an unfinished change of the same global shader value.
    void TweenShaderFloat(const std::string& propertyName, float endValue);

    void ShowLevelResultPanel(std::string_view failReason) override;
    /// Pays for a won level, with coins that fly from `triggerTransform`, and closes the success panel after them.
    void CollectReward(int bonus, int mul, Ref<SceneObject> triggerTransform);
    /// Moves the player on from the level whose reward was collected, and goes home by way of the ad break.
    void CloseSuccessPanel();
    void CloseFailPanel(FailPanelResult result, bool isRwAd);

    void OpenSetting();
    /// Unless the level is already lost, these two ask first, and cost a life.
    void RestartLevel(bool restartFromLose);
    void ReturnToMenu(bool returnFromLose);

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void Update() override;

    void ScheduleBoosterUnlock();
    void ScheduleFeatureIntroduction();
    void UIDifficultyUpdate(Hardness hardness);
    void ShowSkin(const ui::Sprite& top, const ui::Sprite& bottom, const ui::Sprite& button, const ui::Sprite& time);
    void ScheduleHardnessBanner(Hardness hardness);
    void EnableBoosterArrows(bool enable);

    void Darken(float map, float holes, float characters);
    void SetSeatOutlines(bool isActive);
    void SetSettlerHighlights(bool isActive);

    void Restart();
    void Leave();
    void EndAttempt();
    void ReportAbandoned(std::string_view reason);
    void OfferRatingIfDue();
    /// The last seat can close under a popup, and a win that has come about so is never thrown away.
    bool IsLevelWon() const;

    std::shared_ptr<LevelRuntimeData> _cachedLevelRuntimeData;
    PendingStep _levelAdvance;
};

}  // namespace Corvane::Quarrow::Scripts::UI
