/*
 * Turns keys, pointer and edit modes into calls on the board, the player and the HUD. Update
 * handles the shortcuts while AreKeysActive allows them, and the Check methods apply the current
 * mode to the cell under the pointer. A pointer position takes three steps: a point on the ground,
 * the snapped centre of a cell in world units, and then the grid cell through CellAt. The
 * countdown preview lives in _timer, which all running countdowns share.
 */
#include "tools/editor/LevelEditorManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/controls/TextField.h"
#include "game/gameplay/board/BoardGrid.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/CameraManager.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/IEditMode.h"
#include "game/ui/hud/GameplayUI.h"
#include "tools/editor/FileDialog.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {

using Input::WasKeyPressed;

bool LevelEditorManager::AreKeysActive() const {
    // The dialog is asked as well as the text fields, so Delete or a letter cannot change the
    // board behind it.
    return IsLevelEditMode() && !ui::TextField::Focused() && !fileDialog->IsOpen();
}

void LevelEditorManager::Update() {
    if (!AreKeysActive()) return;
    if (WasKeyPressed("R")) {
        Log::Info("Rotate {}", HeldSeat() ? "Brick" : "Elevator");
        // One key serves both: a held seat is turned, and with empty hands the elevator under the
        // pointer is.
        HeldSeat() ? Rotate() : RotateElevator();
    }
    if (WasKeyPressed("Delete")) Delete();
    // The held seat is looked up anew by each action, since an earlier key in the same frame, such
    // as Delete, may have taken it off the board.
    if (WasKeyPressed("C")) Combine();
    if (WasKeyPressed("F")) Fuse();
    if (WasKeyPressed("E")) TriggerElevatorGrab();
    if (WasKeyPressed("S")) SwapLayeredSeatColors();
    if (WasKeyPressed("F5")) StartTimer();
    if (WasKeyPressed("F6")) StopTimer();
    if (WasKeyPressed("F7")) FlipBoardLeftToRight();
    if (WasKeyPressed("F8")) FlipBoardTopToBottom();
    if (WasKeyPressed("L")) ClearLineRenderers();
    if (!HeldSeat()) HandleBarrierEdit();
    if (WasKeyPressed("Home")) AdjustSettlerCount(1);
    if (WasKeyPressed("End")) AdjustSettlerCount(-1);
    // Runs on each frame with a held seat, so the line follows the seat that Fuse would take at
    // that moment.
    if (const Ref<Seat> held = HeldSeat()) held->DrawLineRenderer(held->CheckNearestFusibleSeat());
}

void LevelEditorManager::CheckSettlerEdit() {
    if (_settlerMode != EditMode::None) ProcessSettlerEdit(SnappedPointer());
}

void LevelEditorManager::CheckObstacleEdit() {
    if (_obstacleMode != EditMode::None) ProcessObstacleEdit(SnappedPointer());
}

void LevelEditorManager::CheckElevatorEdit() {
    const Vec2i position = SnappedPointer();
    // Unlike the settler and obstacle checks, None is not idle here: it inspects the elevator
    // instead.
    if (_elevatorMode == EditMode::None) {
        Log::Info("Inspect Elevator ({}, {})", position.x, position.y);
        puzzleBoardProcessor->InspectElevator(CellAt(position));
    } else {
        puzzleBoardProcessor->ModifyElevator(_elevatorMode == EditMode::Adding, CellAt(position), 0);
    }
}

// Takes a snapped world position, not a grid cell; CellAt makes the conversion, so passing a cell
// would convert it twice.
void LevelEditorManager::ProcessSettlerEdit(Vec2i touchedGridPos) {
    puzzleBoardProcessor->ModifySettler(_settlerMode == EditMode::Adding, CellAt(touchedGridPos), selectedColor);
}

void LevelEditorManager::ProcessObstacleEdit(Vec2i touchedGridPos) {
    puzzleBoardProcessor->ModifyObstacle(_obstacleMode == EditMode::Adding, CellAt(touchedGridPos));
}

void LevelEditorManager::ToggleBrickFreeMove(bool value) {
    puzzlePlayer->SetNoCollision(value);
}

void LevelEditorManager::SetGridSize(std::string_view input) {
    puzzleBoardProcessor->ResetGrid(input);
}

// Lowers the shared _timer and shows it before each wait, so a level of 60 seconds shows 59 at
// once. Two countdowns running together each take one off per second. Setting _timer to 0 from
// elsewhere ends the loop when it next wakes.
Task LevelEditorManager::StartTimer() {
    _timer = _currentLevelTimer;
    while (_timer > 0) {
        gameplayUI->UpdateLevelTimerText(--_timer);
        co_await Delay(1s);
    }
}

Task LevelEditorManager::StopTimer() {
    _timer = 0;
    // Must stay longer than the one-second wait in StartTimer.
    co_await Delay(1100ms);  // by then every running countdown has seen the 0
    // Edit mode is checked after the wait, because it may have ended meanwhile and the HUD text
    // would no longer be the editor's to set. _timer is read again too, so a countdown started
    // during the wait shows its own value.
    if (IsLevelEditMode()) gameplayUI->UpdateLevelTimerText(_timer);
}

Ref<Seat> LevelEditorManager::HeldSeat() const {
    return puzzlePlayer->SelectingSeat();
}

Vec3 LevelEditorManager::PointerOnGround() const {
    return puzzlePlayer->SeclectGroundPosition(Input::PointerPosition());
}

Vec2i LevelEditorManager::SnappedPointer() const {
    return puzzleBoardProcessor->GetRoundedPositionFromRandomWorldPosition(PointerOnGround());
}

// The grid size is read on each call, so the result stays right after SetGridSize.
Vec2i LevelEditorManager::CellAt(Vec2i snappedPosition) const {
    return BoardGrid::GetGridPosition(snappedPosition, puzzleBoardProcessor->GridSize());
}

void LevelEditorManager::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, puzzleBoardProcessor, puzzlePlayer, gameplayUI, cameraManager, fileDialog, selectedColor);
    table.AddComputed("trueLevelIndex", _trueLevelIndex);
}

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
