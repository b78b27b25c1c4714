/*
 * Sets the gameplay screen up for a level or for the editor and keeps its countdown current.
 * InitLevel stores the level's data, undoes what the last level left behind, then schedules
 * introductions and the hardness banner. The timer event from the game manager drives
 * UpdateLevelTimerText, which adds warnings as time runs out. Freezing swaps the countdown's look
 * without touching the level's data. That data also decides whether a level is running, so the
 * editor clears it.
 */
#include "game/ui/hud/GameplayUI.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/controls/TextField.h"
#include "framework/utils/Scheduler.h"
#include "game/data/Configurations.h"
#include "game/data/Database.h"
#include "game/flow/GameManager.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/ui/common/Panels.h"
#include "game/ui/common/Share.h"
#include "game/ui/common/TimeText.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/hud/BoosterSelectNotiBox.h"
#include "game/ui/results/AdBreakPanel.h"
#include "game/ui/results/FailPanel.h"
#include "game/ui/results/SuccessPanel.h"
#include "game/ui/tutorial/BoosterUnlockPanel.h"
#include "game/ui/tutorial/MechanicIntroducingPanel.h"
#include "game/ui/tutorial/TutorialPanel.h"
#include "game/ui/tutorial/UnlockAreaPopup.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

namespace Scheduler = Norviks::Runtime::Utils::Scheduler;

constexpr float kIntroductionDelay = 2;
// Being shorter than kIntroductionDelay, this brings the banner up before an introduction opens.
constexpr float kBannerDelay = 0.7f;

// With so many seconds left, or fewer.
constexpr int kPulseFrom = 60;
constexpr int kFlashFrom = 30;
constexpr int kHintArrowsFrom = 20;

// One warning goes out and back in 0.6 seconds, short enough to finish within a second.
constexpr float kWarningHalfSeconds = 0.3f;
constexpr float kPulseScale = 1.3f;
constexpr Color kFlashColor{1, 0, 0};
constexpr Color kFrozenColor{0, 1, 1};

}  // namespace

void GameplayUI::Awake() {
    gameManager->OnLevelTimerChanged.Add(this, &GameplayUI::UpdateLevelTimerText);
}

void GameplayUI::Update() {
    // A "U" typed into a text field must not toggle the editor panel.
    if (Input::WasKeyPressed("U") && !ui::TextField::Focused())
        levelEditorPanel->SetActive(!levelEditorPanel->IsActiveSelf());
}

void GameplayUI::OpenLevelEditorPanel() {
    // Whatever the last level left, the editor needs the label and the countdown, and none of the buttons.
    _cachedLevelRuntimeData.reset();
    for (const Ref<SceneObject> shown : {topBox, levelTimerText->Object().Parent(), levelEditorPanel}) {
        shown->SetActive(true);
    }
    for (const Ref<SceneObject> hidden : {boosterBox, replayButton, settingButton, tutorialHandMoveUpDown}) {
        hidden->SetActive(false);
    }
    levelText->SetText("Editor");
    // This placeholder stands until a timer change writes a real time.
    levelTimerText->SetText("--:--");
}

bool GameplayUI::IsLevelRunning() const {
    // The null check comes first, as there is no data before the first level, in the editor or
    // after leaving.
    return _cachedLevelRuntimeData && !gameManager->GameEnded();
}

void GameplayUI::InitLevel(std::shared_ptr<LevelRuntimeData> levelRuntimeData) {
    _cachedLevelRuntimeData = std::move(levelRuntimeData);
    const LevelRuntimeData& level = *_cachedLevelRuntimeData;

    SetFreezeTimer(false);
    // The last level may have ended in the middle of a warning. Its tween is killed before the
    // scale is reset, or it would go on changing the label.
    tween::Kill(levelTimerText);
    levelTimerText->Object().SetLocalScale(1);
    // Leave hides this parent, so it has to be shown again here.
    levelTimerText->Object().Parent()->SetActive(true);
    for (const Ref<SceneObject>& part : {timerBox, boosterBox, topBox, replayButton, settingButton})
        part->SetActive(true);

    ScheduleBoosterUnlock();
    ScheduleFeatureIntroduction();
    // The last level's final seconds may have left the arrows on.
    EnableBoosterArrows(false);
    UIDifficultyUpdate(level.levelData.hardness);
    ScheduleHardnessBanner(level.levelData.hardness);
    // Levels count from 0, so the hand shows just in the very first one.
    tutorialHandMoveUpDown->SetActive(level.currentLevel == 0);
    TogglePuzzlePlayerInputArea(true);
}

void GameplayUI::ScheduleBoosterUnlock() {
    const PlayerData& player = PlayerData::Current();
    for (int index = 0; index < std::ssize(Configurations::BOOSTER_UNLOCK_LEVEL); ++index) {
        // The level must match exactly, and a booster that is already unlocked is not presented
        // again when the level is set up once more.
        if (Configurations::BOOSTER_UNLOCK_LEVEL[index] != player.currentLevel || player.boosterUnlocked[index])
            continue;
        // The lock goes up at once, not with the panel two seconds later.
        SetInitialLockPanel(true);
        const auto open = [this, index] { boosterUnlockPanel->Init(index, boosterButtons[index], this); };
        Scheduler::SetTimeout(this, open, kIntroductionDelay);
    }
}

void GameplayUI::ScheduleFeatureIntroduction() {
    PlayerData& player = PlayerData::Current();
    const auto& features = Database::Instance().featureIntroductions;
    // This takes the first feature of the level that has not been introduced. If two are due, the
    // second waits until the same level is set up again.
    const auto due = std::ranges::find_if(features, [&](const FeatureIntroduction& feature) {
        return feature.featureUnlockLevel == player.currentLevel &&
               std::ranges::count(player.featureIntroduced, feature.featureName) == 0;
    });
    if (due == features.end()) return;

    // The name is recorded when scheduled, not when shown, so setting the level up again within
    // the delay does not queue the feature twice.
    player.featureIntroduced.push_back(due->featureName);
    SetInitialLockPanel(true);
    const auto open = [this, feature = *due] {
        mechanicIntroducingPanel->Open(feature.featureName, feature.featureDescription, feature.featureImage, this);
    };
    Scheduler::SetTimeout(this, open, kIntroductionDelay);
}

void GameplayUI::UIDifficultyUpdate(Hardness hardness) {
    switch (hardness) {
        case Hardness::Normal: return ShowSkin(topSpriteNormal, bottomSpriteNormal, boosterBgNormal, timeBgNormal);
        case Hardness::Hard: return ShowSkin(topSpriteHard, bottomSpriteHard, boosterBgHard, timeBgHard);
        case Hardness::Superhard:
            return ShowSkin(topSpriteSuperHard, bottomSpriteSuperHard, boosterBgSuperHard, timeBgSuperHard);
    }
}

void GameplayUI::ShowSkin(const ui::Sprite& top, const ui::Sprite& bottom, const ui::Sprite& button,
                          const ui::Sprite& time) {
    topBg->sprite = top;
    bottomBg->sprite = bottom;
    booster1Bg->sprite = booster2Bg->sprite = booster3Bg->sprite = button;
    for (const Ref<ui::Image>& image : barButtonBgs) image->sprite = button;
    timeBg1->sprite = timeBg2->sprite = time;
}

void GameplayUI::ScheduleHardnessBanner(Hardness hardness) {
    // One may have been left showing when the last level was quit.
    hardLevelBanner->SetActive(false);
    superHardLevelBanner->SetActive(false);
    if (hardness != Hardness::Hard && hardness != Hardness::Superhard) return;

    const Ref<SceneObject> banner = hardness == Hardness::Hard ? hardLevelBanner : superHardLevelBanner;
    Scheduler::SetTimeout(banner, [banner] { banner->SetActive(true); }, kBannerDelay);
}

void GameplayUI::SetBackgroundColor(int skinID) {
    // An unknown skin falls back to colour 0: with three colours, -1 and 3 both do. The list must
    // hold at least one colour.
    normalBgColor = bgColors.at(skinID >= 0 && skinID < std::ssize(bgColors) ? skinID : 0);
    // A running blend from Darken would overwrite the colour set here. Later blends take
    // normalBgColor as the lit one.
    tween::Kill(puzzleBoardProcessor->mainCamera);
    puzzleBoardProcessor->mainCamera->backgroundColor = normalBgColor;
}

void GameplayUI::ToggleHoleVisible(bool value) {
    gameManager->ToggleHoleVisible(value);
}

void GameplayUI::OpenTutorialPanel(SceneObject& target, std::string_view tutTextContent) {
    tutorialPanel->Open(target, tutTextContent, false);
}

void GameplayUI::ShowUnlockAreaPopup(std::function<void()> onWatchedAd) {
    unlockAreaPopup->Show(std::move(onWatchedAd));
}

void GameplayUI::UpdateLevelTimerText(int time) {
    levelTimerText->SetText(FormatMinutes(time));
    // Without a level, as in the editor, the bar stays full.
    timerFillImage->fillAmount =
        _cachedLevelRuntimeData ? Share(time, _cachedLevelRuntimeData->levelData.durationInSeconds) : 1;

    // The stages add up: at 45 seconds the label pulses, at 25 it also flashes red, and at 20 the
    // arrows join in.
    if (time <= kPulseFrom) {
        tween::Sequence(levelTimerText)
            .Append(tween::Scale(levelTimerText->Object(), kPulseScale, kWarningHalfSeconds))
            .Append(tween::Scale(levelTimerText->Object(), 1, kWarningHalfSeconds));
    }
    if (time <= kFlashFrom) {
        tween::Sequence(levelTimerText)
            .Append(tween::Tint(levelTimerText, kFlashColor, kWarningHalfSeconds))
            .Append(tween::Tint(levelTimerText, kWhite, kWarningHalfSeconds));
    }
    // This never turns the arrows off. InitLevel, Restart and CloseFailPanel do.
    if (time <= kHintArrowsFrom) EnableBoosterArrows(true);
}

void GameplayUI::SetFreezeTimer(bool isFreeze) {
    // The frozen and the normal look exclude each other, so each line switches both ways.
    // InitLevel and EndAttempt pass false as a plain reset, whether or not a freeze was running.
    isFreeze ? OpenPanel(*freezeEffect) : ClosePanel(*freezeEffect);
    levelTimerText->color = isFreeze ? kFrozenColor : kWhite;
    timerFillImage->Object().SetActive(!isFreeze);
    timerFreezeFillImage->Object().SetActive(isFreeze);
    levelTimerFreezeText->Object().SetActive(isFreeze);
}

void GameplayUI::UpdateLevelFreezeTimerText(int time, int totalFreezeTime) {
    // Just the frozen widgets are written, so the ordinary countdown keeps its own text and fill
    // for when the freeze ends.
    levelTimerFreezeText->SetNumber(time);
    timerFreezeFillImage->fillAmount = Share(time, totalFreezeTime);
}

void GameplayUI::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, universalUI, puzzleBoardProcessor, puzzlePlayer, gameManager, boosterButtons, levelText,
                  levelEditorPanel, successPanel, failPanel, adBreakPanel, initialLockPanel, boosterUnlockPanel,
                  mechanicIntroducingPanel, tutorialPanel, unlockAreaPopup, boosterBox, topBox, normalBgColor, bgColors,
                  tutorialHandMoveUpDown, highlightTweenDuration, highlightEase, timerBox, timerFillImage,
                  levelTimerText, freezeEffect, timerFreezeFillImage, levelTimerFreezeText, replayButton, settingButton,
                  puzzlePlayerInputArea, boosterSelectNotiBox, hardLevelBanner, superHardLevelBanner);
    // The pictures of the hardness skins go in a second call, which adds to the same table.
    ENGINE_FIELDS(table, topBg, bottomBg, booster1Bg, booster2Bg, booster3Bg, timeBg1, timeBg2, barButtonBgs,
                  topSpriteNormal, topSpriteHard, topSpriteSuperHard, bottomSpriteNormal, bottomSpriteHard,
                  bottomSpriteSuperHard, boosterBgNormal, boosterBgHard, boosterBgSuperHard, timeBgNormal, timeBgHard,
                  timeBgSuperHard);
}

}  // namespace Corvane::Quarrow::Scripts::UI
