#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/flow/ISessionHud.h"
#include "game/gameplay/session/ILevelController.h"

namespace Corvane::Quarrow::Scripts {

class CameraManager;
class MenuManager;
class PuzzleBoardProcessor;
class PuzzlePlayer;

/// Runs one level on the board: its countdown, its result, and the ways on from there. The first result decides, and
/// any other is ignored until the level is continued, restarted or left.
class GameManager final : public Component, public ILevelController {
public:
    Ref<MenuManager> menuManager;
    Ref<ISessionHud> gameplayUI;
    Ref<PuzzleBoardProcessor> puzzleBoardProcessor;
    Ref<PuzzlePlayer> puzzlePlayer;
    Ref<CameraManager> cameraManager;

    /// With the seconds left, whenever the countdown is set or ticks.
    Event<int> OnLevelTimerChanged;
    /// The board has been left for the home screen.
    Event<const LevelRuntimeData&> OnLevelCompleted;

    void LoadLevel(std::shared_ptr<LevelRuntimeData> levelRuntimeData);
    /// Revives a lost level with more time.
    void ContinueLevel(bool isRwAd);
    void RestartLevel();
    void ReturnToMenu();

    /// Owns work that must not reach into another attempt: it ends when the level is restarted or left.
    Owner Attempt() const { return _attempt; }

    ILevelHud& Hud() const override { return *gameplayUI; }
    bool TimerStarted() const override { return _timerStarted; }
    bool GameEnded() const { return _gameEnded; }

    /// Starts the countdown unless it already runs.
    void StartLevelTimer();
    /// Holds the countdown and switches the board's input off.
    void PauseGame(bool isPause);
    /// Holds only the countdown.
    void PauseTimer(bool isPause) { _pauseTimer = isPause; }
    void SetFreezeTimer(bool isFreeze) override;

    void OnSettlerBombDetonated() override;
    void ForceWin();
    void ForceLose();
    /// Reports the result and has the HUD show it.
    void ProcessResult(std::string_view reason, bool forceWin, bool forceFail);
    /// Brings the level's record up to date with the board and the countdown.
    void GatherLevelRuntimeData();

    void ToggleHoleVisible(bool value);
    void LoadLevelEditor();
    void UnloadLevelEditor();

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void Update() override;

    void BeginAttempt();
    void OnBoardClear();
    /// False when there is no level, or it already has its result.
    bool TryEndGame();
    void SetTimer(int duration);
    void StopTimer();
    void UpdateLevelTimer();
    void FadeSceneDarkness(float darkness);

    std::shared_ptr<LevelRuntimeData> _cacheLevelRuntimeData;
    Lifetime _attempt;
    int _levelTimer = 0;
    int _playTime = 0;
    bool _pauseTimer = false;
    bool _freezeTimer = false;
    bool _timerStarted = false;
    bool _gameEnded = false;
};

}  // namespace Corvane::Quarrow::Scripts
