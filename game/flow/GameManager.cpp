/*
 * Runs a level from loading to its result and back to the menu, joining board, player input,
 * camera and UI. `LoadLevel` stores the shared level record, whose presence means that a level is
 * running. The countdown waits for the first selected seat and then follows the one-second tick of
 * `TimeManager`. Board cleared, time out, bomb and the forced endings all pass through
 * `TryEndGame`, which lets one of them win, and end in `ProcessResult`. `ContinueLevel` reopens an
 * ended attempt, while `RestartLevel` begins a new one on the same record.
 */
#include "game/flow/GameManager.h"

#include <utility>

#include "engine/devui/Panel.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "framework/utils/Scheduler.h"
#include "game/data/Configurations.h"
#include "game/data/Saturating.h"
#include "game/data/TimeManager.h"
#include "game/data/player/PlayerData.h"
#include "game/flow/Global.h"
#include "game/flow/IDebugPanel.h"
#include "game/flow/MenuManager.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/CameraManager.h"
#include "game/gameplay/input/PuzzlePlayer.h"

namespace Corvane::Quarrow::Scripts {
namespace {

namespace Scheduler = Norviks::Runtime::Utils::Scheduler;

constexpr float kSpawnDelayOnLoad = 0.7f;
constexpr float kSpawnDelayOnRestart = 0.06f;
constexpr float kSuccessDelay = 0.5f;
// Twice the 0.3 seconds of the darkness fade, so the board is still there while the scene changes.
constexpr float kClearDelayOnReturn = 0.6f;
constexpr float kHomeRequestLasts = 2;
constexpr float kDarkenSeconds = 0.3f;

}  // namespace

void GameManager::Awake() {
    puzzleBoardProcessor->OnBoardClear.Add(this, &GameManager::OnBoardClear);
}

// The record must not be null. It is shared with the UI, and the results are written into it
// later.
void GameManager::LoadLevel(std::shared_ptr<LevelRuntimeData> levelRuntimeData) {
    _cacheLevelRuntimeData = std::move(levelRuntimeData);
    const LevelRuntimeData& level = *_cacheLevelRuntimeData;
    BeginAttempt();
    gameplayUI->InitLevel(_cacheLevelRuntimeData);

    puzzleBoardProcessor->SetLevelData(level.levelData);
    puzzleBoardProcessor->CreateBoard(kSpawnDelayOnLoad, 0, false);
    cameraManager->ShowBoardScreen(true, false);
    puzzlePlayer->SetPuzzleActive(true);
    puzzlePlayer->Refresh();
    // Stays registered across restarts until `ReturnToMenu`; `_timerStarted` makes further
    // selections harmless.
    puzzlePlayer->OnFirstSeatSelected.Add(this, &GameManager::StartLevelTimer);

    // Shows the full time while the countdown still waits for the first seat.
    OnLevelTimerChanged.Raise(level.levelData.durationInSeconds);
    QuarrowTracker::TrackLevelStart(level);
    FadeSceneDarkness(1);
}

void GameManager::RestartLevel() {
    if (!_cacheLevelRuntimeData) return;
    puzzleBoardProcessor->ClearBoard(true);
    puzzleBoardProcessor->CreateBoard(kSpawnDelayOnRestart, 0, false);
    puzzlePlayer->SetPuzzleActive(true);
    puzzlePlayer->Refresh();
    // `OnBoardClear` switches the input area off, so a restart has to switch it on again.
    gameplayUI->TogglePuzzlePlayerInputArea(true);
    BeginAttempt();
    OnLevelTimerChanged.Raise(_cacheLevelRuntimeData->levelData.durationInSeconds);
}

void GameManager::BeginAttempt() {
    // The delayed success result is scheduled under `_attempt`; renewing it keeps a result of the
    // old attempt from ending the new one.
    _attempt.Renew();
    StopTimer();
    _pauseTimer = _freezeTimer = _timerStarted = _gameEnded = false;
    _playTime = 0;
}

void GameManager::ContinueLevel(bool isRwAd) {
    // Adds to what is left: after a time out that is 0, so the player gets exactly the bonus. The
    // sum is made in 64 bits so that it cannot wrap before it is clamped. `SetTimer` also resumes
    // the ticking that `ProcessResult` stopped.
    SetTimer(Saturate(std::int64_t{_levelTimer} + Configurations::CONTINUE_TIME_TO_ADD));
    // Must precede the seat check below, since `TryEndGame` would refuse the win while this is
    // set.
    _gameEnded = false;
    puzzlePlayer->SetPuzzleActive(true);
    QuarrowTracker::TrackLevelContinue(false, "Time out", PlayerData::Current().currentLevel, isRwAd ? "RwAd" : "Coin");

    // The last seat may have left behind the fail panel, when the board's word of it was ignored.
    if (!puzzleBoardProcessor->HasColoredSeat()) OnBoardClear();
}

void GameManager::ReturnToMenu() {
    cameraManager->ShowBoardScreen(false, false);
    Log::Info("Return to menu");
    puzzlePlayer->SetPuzzleActive(false);
    menuManager->OnReturnToMenu();
    // Owned by `this` and not by `_attempt`, which is renewed a few lines below.
    Scheduler::SetTimeout(this, [this] { puzzleBoardProcessor->ClearBoard(false); }, kClearDelayOnReturn);

    // The member is emptied before the event, so a listener that calls back finds no running
    // level, while the local pointer keeps the record alive. A second return raises nothing.
    if (const auto level = std::exchange(_cacheLevelRuntimeData, nullptr)) OnLevelCompleted.Raise(*level);
    _attempt.Renew();
    StopTimer();
    puzzlePlayer->OnFirstSeatSelected.Remove(this, &GameManager::StartLevelTimer);

    Scheduler::SetTimeout(this, [] { Global::Instance()->skipNoReturnMenu = false; }, kHomeRequestLasts);
    FadeSceneDarkness(0);
}

void GameManager::StartLevelTimer() {
    if (_cacheLevelRuntimeData && !_timerStarted) SetTimer(_cacheLevelRuntimeData->levelData.durationInSeconds);
}

void GameManager::SetTimer(int duration) {
    _timerStarted = true;
    // Removing the listener before it is added again keeps it registered once; twice would count
    // two seconds per tick.
    StopTimer();
    _levelTimer = duration;
    OnLevelTimerChanged.Raise(duration);
    TimeManager::Instance()->OnASecondPassed.Add(this, &GameManager::UpdateLevelTimer);
}

void GameManager::StopTimer() {
    TimeManager::Instance()->OnASecondPassed.Remove(this, &GameManager::UpdateLevelTimer);
}

void GameManager::UpdateLevelTimer() {
    // Held ticks are skipped whole, so pauses and freezes count neither against the level nor into
    // `_playTime`.
    if (_pauseTimer || _freezeTimer || puzzlePlayer->IsHoldingTimer()) return;
    AddSaturating(_levelTimer, -1);
    ++_playTime;
    OnLevelTimerChanged.Raise(_levelTimer);
    // A level of 60 seconds ends on the 60th counted tick, with `_levelTimer` at 0 and `_playTime`
    // at 60.
    if (_levelTimer <= 0 && TryEndGame()) ProcessResult("Time Out!", false, false);
}

void GameManager::PauseGame(bool isPause) {
    // Kept apart from `_freezeTimer`, so ending a pause does not end a freeze that is still
    // running.
    _pauseTimer = isPause;
    puzzlePlayer->SetPuzzleActive(!isPause);
}

void GameManager::SetFreezeTimer(bool isFreeze) {
    _freezeTimer = isFreeze;
    // A freeze that ends under the pause must still take its view away.
    if (!isFreeze || (_timerStarted && !_pauseTimer)) gameplayUI->SetFreezeTimer(isFreeze);
}

bool GameManager::TryEndGame() {
    // True for the first ending of an attempt and false for later ones. Without a level the flag
    // is left untouched.
    return _cacheLevelRuntimeData && !std::exchange(_gameEnded, true);
}

void GameManager::OnBoardClear() {
    if (!TryEndGame()) return;
    _cacheLevelRuntimeData->isBoardCleared = true;
    _cacheLevelRuntimeData->isSuccess = true;
    GatherLevelRuntimeData();
    // Half a second passes before the result is shown; until then input and countdown are off, so
    // moves and times stay as gathered.
    puzzlePlayer->SetPuzzleActive(false);
    StopTimer();
    gameplayUI->TogglePuzzlePlayerInputArea(false);
    Scheduler::SetTimeout(_attempt, [this] { ProcessResult("Success", false, false); }, kSuccessDelay);
}

void GameManager::OnSettlerBombDetonated() {
    if (TryEndGame()) ProcessResult("Bomb Detonated!", false, false);
}

void GameManager::ForceWin() {
    if (TryEndGame()) ProcessResult("Force Win", true, false);
}

void GameManager::ForceLose() {
    if (TryEndGame()) ProcessResult("Force Lose!", false, true);
}

void GameManager::ProcessResult(std::string_view reason, bool forceWin, bool forceFail) {
    // The delayed success call comes here without a new `TryEndGame`, so the level is tested
    // again.
    if (!_cacheLevelRuntimeData) return;
    // A forced win gives true and a forced loss false. An unforced result leaves what the record
    // holds, which `OnBoardClear` has set to true for a cleared board.
    if (forceWin || forceFail) _cacheLevelRuntimeData->isSuccess = forceWin;
    puzzlePlayer->SetPuzzleActive(false);
    // Must come before tracking and the result panel, so that both find the final numbers in the
    // record.
    GatherLevelRuntimeData();
    QuarrowTracker::TrackEndLevel(*_cacheLevelRuntimeData, reason, false);
    gameplayUI->ShowLevelResultPanel(reason);
    StopTimer();
}

void GameManager::GatherLevelRuntimeData() {
    if (!_cacheLevelRuntimeData) return;
    LevelRuntimeData& level = *_cacheLevelRuntimeData;
    level.moves = puzzlePlayer->Moves();
    level.boosterUsed = puzzlePlayer->BoosterUsed();
    level.playTime = _playTime;
    level.remainingTime = _levelTimer;
    level.brickLeft = static_cast<int>(puzzleBoardProcessor->Seats().size());
}

void GameManager::ToggleHoleVisible(bool value) {
    puzzleBoardProcessor->SetHoleVisibe(value);
    // Counts showings, not hidings: on, off, on adds 2.
    if (value && _cacheLevelRuntimeData) ++_cacheLevelRuntimeData->eyeCount;
}

// Stores no level record, so as long as none is held the endings and the level keys do nothing.
void GameManager::LoadLevelEditor() {
    cameraManager->ShowBoardScreen(true, false);
    puzzlePlayer->SetNoCollision(true);
}

void GameManager::UnloadLevelEditor() {
    puzzleBoardProcessor->ClearBoard(false);
    cameraManager->ShowBoardScreen(false, false);
    puzzlePlayer->SetNoCollision(false);
}

void GameManager::FadeSceneDarkness(float darkness) {
    // Reads the current darkness through the getter, so a fade can set out from wherever an
    // earlier one left it.
    tween::To(
        this, [] { return render::Material::Globals().GetFloat(Global::DarkGlobal); },
        [](float value) { render::Material::Globals().SetFloat(Global::DarkGlobal, value); }, darkness, kDarkenSeconds);
}

// The developer keys.
void GameManager::Update() {
    // Keeps letters typed into a developer panel, such as Q or E, from acting as shortcuts.
    if (devui::Panel::IsTyping()) return;
    if (Input::WasKeyPressed("Space") && IDebugPanel::Exist()) IDebugPanel::Global()->OpenDebugPanel();
    if (!_cacheLevelRuntimeData) return;
    if (Input::WasKeyPressed("F1")) ForceWin();
    if (Input::WasKeyPressed("F2")) ForceLose();
    // Refused once the attempt has ended, which includes an ending by F1 or F2 in the same frame.
    if (Input::WasKeyPressed("F4") && !_gameEnded) RestartLevel();
    if (Input::WasKeyPressed("Q")) gameplayUI->HighlightSeats();
    if (Input::WasKeyPressed("E")) gameplayUI->HighlightSetters();
    if (Input::WasKeyPressed("R")) gameplayUI->StopHighlight();
}

void GameManager::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, menuManager, gameplayUI, puzzleBoardProcessor, puzzlePlayer, cameraManager, _levelTimer,
                  _playTime, _pauseTimer, _freezeTimer);
}

}  // namespace Corvane::Quarrow::Scripts
