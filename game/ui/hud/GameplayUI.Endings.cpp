/*
 * Takes the player out of a level by winning, losing, restarting or leaving. A win runs from the
 * result panel through CollectReward to CloseSuccessPanel, an ad break and the menu. A loss comes
 * back through CloseFailPanel, which continues the same attempt, restarts or leaves. Restarting or
 * quitting in mid-level asks first unless lives are infinite, then joins the fail panel's choices
 * in Restart and Leave, which share EndAttempt. The cached level data ties these steps together
 * until Leave drops it.
 */
#include "game/ui/hud/GameplayUI.h"

#include "framework/utils/Scheduler.h"
#include "game/data/Configurations.h"
#include "game/data/Database.h"
#include "game/flow/GameManager.h"
#include "game/flow/Global.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/ui/common/Panels.h"
#include "game/ui/common/UniversalUI.h"
#include "game/ui/economy/AddMoreLives.h"
#include "game/ui/rating/RateBox.h"
#include "game/ui/results/AdBreakPanel.h"
#include "game/ui/results/FailPanel.h"
#include "game/ui/results/SuccessPanel.h"
#include "game/ui/settings/SettingsPanel.h"
#include "game/ui/tutorial/LifeLostWarningPopup.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

namespace Scheduler = Norviks::Runtime::Utils::Scheduler;

constexpr float kCoinFlightSeconds = 3.2f;
constexpr float kRatingDelay = 0.8f;
constexpr int kLevelsBetweenRatings = 10;
/// A restart never takes the last life.
constexpr int kLivesToRestart = 2;

int StarsFor(Hardness hardness) {
    switch (hardness) {
        case Hardness::Hard: return 3;
        case Hardness::Superhard: return 5;
        default: return 1;
    }
}

LifeInfo& Lives() {
    return PlayerData::Current().lifeInfo;
}

}  // namespace

void GameplayUI::ShowLevelResultPanel(std::string_view failReason) {
    TogglePuzzlePlayerInputArea(false);
    if (!_cachedLevelRuntimeData->isSuccess) return failPanel->Open(_cachedLevelRuntimeData, failReason);

    successPanel->Open(*_cachedLevelRuntimeData);
    // InitLevel shows these again for the next level.
    for (const Ref<SceneObject>& part : {replayButton, settingButton, boosterBox, topBox}) part->SetActive(false);
}

void GameplayUI::CollectReward(int bonus, int mul, Ref<SceneObject> triggerTransform) {
    PlayerData& player = PlayerData::Current();
    // The pending step keeps its own hold on the level's data, since the cached pointer can change
    // before it runs.
    const std::shared_ptr<LevelRuntimeData> level = _cachedLevelRuntimeData;
    universalUI->ShowCurrencyBox(true, false);
    // With a bonus of 10, a reward of 40 and a mul of 2 this gives 2 * (10 + 40) = 100 coins.
    level->coinsEarned = mul * (bonus + Configurations::REWARD_COIN());
    player.coinInfo.AddCoin({level->coinsEarned, true, "Reward from level complete"}, triggerTransform);
    player.lunetData.CollectStars(StarsFor(level->levelData.hardness));

    // The step is registered right away but completed in CloseSuccessPanel. Custom boards pay
    // coins and stars, yet do not move the player on.
    _levelAdvance = Global::Instance()->AddPendingStep(this, [level] {
        if (level->isCustomBoard || !level->isSuccess) return;
        Database::Instance().RegisterLevelPlayed(level->levelFileIndex);
        PlayerData::Current().IncreaseLevel();
    });
    const auto close = [this] {
        CloseSuccessPanel();
        universalUI->ShowCurrencyBox(false, false);
    };
    Scheduler::SetTimeout(this, close, kCoinFlightSeconds);
}

void GameplayUI::CloseSuccessPanel() {
    // This is done before the return to the menu, so that the rating check sees the raised level.
    _levelAdvance.Complete();
    ClosePanel(successPanel->Object(), [this] {
        adBreakPanel->Show([this] {
            gameManager->ReturnToMenu();
            OfferRatingIfDue();
        });
    });
}

void GameplayUI::CloseFailPanel(FailPanelResult result, bool isRwAd) {
    universalUI->ShowCurrencyBox(false, false);
    // Retry and ReturnToMenu hide the fail panel in EndAttempt, so it is closed below just for a
    // continued level.
    if (result == FailPanelResult::Retry) return RestartLevel(true);
    if (result == FailPanelResult::ReturnToMenu) return ReturnToMenu(true);

    ClosePanel(failPanel->Object());
    gameManager->ContinueLevel(isRwAd);
    EnableBoosterArrows(false);
    // This is asked after ContinueLevel, because input may open only if the level really runs
    // again.
    TogglePuzzlePlayerInputArea(IsLevelRunning());
    ++_cachedLevelRuntimeData->revivesUsed;
}

void GameplayUI::OpenSetting() {
    if (!IsLevelRunning()) return;
    puzzlePlayer->Release();
    gameManager->PauseGame(true);
    // While lockMenuReturn is set, home is offered from NO_RETURN_TO_MENU_LEVEL on. If that were
    // 5, level 4 would not get it and level 5 would.
    const bool offersHome = !Global::Instance()->lockMenuReturn ||
                            PlayerData::Current().currentLevel >= Configurations::NO_RETURN_TO_MENU_LEVEL;
    universalUI->settingsPanel->Open(offersHome, [game = gameManager] { game->PauseGame(false); }, "Pause");
}

void GameplayUI::RestartLevel(bool restartFromLose) {
    if (!restartFromLose && !IsLevelRunning()) return;
    if (restartFromLose || Lives().IsInfiniteLife()) return Restart();

    const auto resume = [game = gameManager] { game->PauseGame(false); };
    const auto restartFor = [self = Ref(this)](int lives) {
        return [self, lives] {
            // The level can be won while the popup is open, and a won level must be neither
            // charged nor restarted.
            if (self->IsLevelWon()) return;
            if (lives > 0) Lives().RemoveLife(lives);
            self->Restart();
        };
    };
    // With 1 life the popup's restart costs nothing, since restartFor(0) skips the charge. With 2
    // the player is warned, pays 1 and keeps 1.
    if (Lives().life < kLivesToRestart) {
        puzzlePlayer->Release();
        universalUI->addMoreLivesPopup->Init(restartFor(0), resume, false);
    } else {
        gameManager->PauseGame(true);
        universalUI->lifeLostWarningPopup->Init(restartFor(1), resume, "Ok", false);
    }
}

void GameplayUI::ReturnToMenu(bool returnFromLose) {
    if (returnFromLose) return Leave();
    if (!_cachedLevelRuntimeData || IsLevelWon()) return;

    ReportAbandoned("Force Quit");
    if (Lives().IsInfiniteLife()) return Leave();

    const auto quit = [self = Ref(this)] {
        if (self->IsLevelWon()) return;
        if (!self->_cachedLevelRuntimeData->isCustomBoard) Lives().RemoveLife(1);
        self->Leave();
    };
    puzzlePlayer->Release();
    universalUI->lifeLostWarningPopup->Init(quit, [game = gameManager] { game->PauseGame(false); }, "Quit", true);
}

void GameplayUI::Restart() {
    // The report goes first, while revivesUsed and the booster state still belong to this attempt.
    ReportAbandoned("Restart Level");
    EndAttempt();
    _cachedLevelRuntimeData->revivesUsed = 0;
    gameManager->RestartLevel();
    EnableBoosterArrows(false);
}

void GameplayUI::Leave() {
    EndAttempt();
    levelTimerText->Object().Parent()->SetActive(false);
    gameManager->ReturnToMenu();
    // From here IsLevelRunning is false, so a late call to open the settings or restart in
    // mid-level does nothing.
    _cachedLevelRuntimeData = nullptr;
    OfferRatingIfDue();
}

void GameplayUI::EndAttempt() {
    // Bombs tick through the pause, so the fail panel may be open even when it is not the one that asked.
    if (failPanel->Object().IsActiveSelf()) universalUI->ShowCurrencyBox(false, false);
    failPanel->Object().SetActive(false);
    SetFreezeTimer(false);
    puzzlePlayer->ResetBooster();
}

void GameplayUI::ReportAbandoned(std::string_view reason) {
    _cachedLevelRuntimeData->isBoardCleared = false;
    _cachedLevelRuntimeData->isSuccess = false;
    // Both flags are cleared before gathering and tracking, so the attempt is reported as not won.
    gameManager->GatherLevelRuntimeData();
    QuarrowTracker::TrackEndLevel(*_cachedLevelRuntimeData, reason, false);
}

void GameplayUI::OfferRatingIfDue() {
    // Levels 0, 10 and 20 pass this check, and 21 does not.
    if (PlayerData::Current().currentLevel % kLevelsBetweenRatings != 0) return;
    Scheduler::SetTimeout(this, [this] { universalUI->rateBox->OpenRateBox(); }, kRatingDelay);
}

bool GameplayUI::IsLevelWon() const {
    return _cachedLevelRuntimeData && _cachedLevelRuntimeData->isSuccess;
}

}  // namespace Corvane::Quarrow::Scripts::UI
