#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/level/LevelData.h"
#include "tools/editor/BoardFlip.h"
#include "tools/editor/EditMode.h"

namespace Corvane::Quarrow::Scripts {
class CameraManager;
class Elevator;
class PuzzleBoardProcessor;
class PuzzlePlayer;
class Seat;
class SeatMechanic;
struct SeatDefinition;
namespace UI {
class GameplayUI;
}
}  // namespace Corvane::Quarrow::Scripts

namespace Corvane::Quarrow::Scripts::LevelEditor {

class FileDialog;

/// The level editor's logic: it loads a level onto the real board, changes it there and saves it. Edits live on the
/// board alone until a save or a flip exports them, so nothing clears the board before its replacement is in hand.
class LevelEditorManager final : public Component {
    using enum BoardFlip::Direction;

public:
    /// From the working folder.
    static constexpr const char* kDefaultFolder = "Assets/Quarrow/Resources/Levels/";

    Ref<PuzzleBoardProcessor> puzzleBoardProcessor;
    Ref<PuzzlePlayer> puzzlePlayer;
    Ref<UI::GameplayUI> gameplayUI;
    Ref<CameraManager> cameraManager;
    Ref<FileDialog> fileDialog;
    /// For new settlers, seats and locks.
    Color selectedColor;

    Event<> ColorUpdated;
    Event<> OnLevelLoadedFromFile;

    /// The record last loaded, saved or flipped.
    const std::optional<LevelData>& CurrentLevelData() const { return _levelData; }

    /// Each says whether it loaded: an old config, a file of the active set, an imported stage, or any level file.
    bool LoadLevel(int levelIndex);
    bool LoadLevelNew(int levelIndex);
    bool LoadStageData(int stageIndex);
    bool LoadLevelFromFile(const std::filesystem::path& filePath);
    void LoadFromFile();
    void ClearLevel();

    void SaveLevel(int levelIndex, int durationInSeconds, Hardness hardness);
    void SaveToFile(int levelIndex, int durationInSeconds, Hardness hardness);
    /// An empty name becomes one with the time in it, and an empty path the default folder.
    static bool ExportLevelDataToJson(const LevelData& levelData, std::string_view customFilename,
                                      const std::filesystem::path& customPath = {});

    void FlipBoardLeftToRight() { Flip(LeftToRight); }
    void FlipBoardTopToBottom() { Flip(TopToBottom); }
    void FlipBoardHorizontal() { FlipBoardLeftToRight(); }
    void FlipBoardVertical() { FlipBoardTopToBottom(); }

    /// The steps of a flip: each mirrors its records in place, across the board as it is now.
    void FlipObstaclePositionsHorizontal(GroundData& ground) const {
        Mirror(LeftToRight).FlipObstaclePositions(ground);
    }
    void FlipSeatPositionsHorizontal(std::vector<SeatData>& seats) const {
        Mirror(LeftToRight).FlipSeatPositions(seats);
    }
    void FlipSettlerPositionsHorizontal(std::vector<SettlerData>& settlers) const {
        Mirror(LeftToRight).FlipSettlerPositions(settlers);
    }
    void FlipElevatorPositionsHorizontal(std::vector<ElevatorData>& elevators) const {
        Mirror(LeftToRight).FlipElevatorPositions(elevators);
    }
    void FlipObstaclePositionsVertical(GroundData& ground) const { Mirror(TopToBottom).FlipObstaclePositions(ground); }
    void FlipSeatPositionsVertical(std::vector<SeatData>& seats) const { Mirror(TopToBottom).FlipSeatPositions(seats); }
    void FlipSettlerPositionsVertical(std::vector<SettlerData>& settlers) const {
        Mirror(TopToBottom).FlipSettlerPositions(settlers);
    }
    void FlipElevatorPositionsVertical(std::vector<ElevatorData>& elevators) const {
        Mirror(TopToBottom).FlipElevatorPositions(elevators);
    }

    void SetSettlerEditMode(EditMode mode) { _settlerMode = mode; }
    void SetObstacleEditMode(EditMode mode) { _obstacleMode = mode; }
    void SetElevatorEditMode(EditMode mode) { _elevatorMode = mode; }
    /// Each applies its mode to the cell under the pointer.
    void CheckSettlerEdit();
    void CheckObstacleEdit();
    void CheckElevatorEdit();
    /// These take the world x and z of a cell's centre.
    void ProcessSettlerEdit(Vec2i touchedGridPos);
    void ProcessObstacleEdit(Vec2i touchedGridPos);

    void ToggleBrickFreeMove(bool value);
    void SetGridSize(std::string_view input);

    /// Beside the board's right edge.
    void SpawnSeat(const SeatDefinition& definition, int colorID);
    int GetSmallestUnusedSeatUniqueId() const;
    /// Without a seat, these act on the held one, and do nothing while none is held.
    void Rotate(Ref<Seat> seat = {});
    void Delete(Ref<Seat> seat = {});
    void Combine();
    void Fuse();
    void SwapLayeredSeatColors();
    void AdjustSettlerCount(int amount);
    void ClearMechanic();
    void AddSeatMechanic(std::unique_ptr<SeatMechanic> seatMechanic);
    void RemoveSeatMechanic(const std::type_info& seatMechanicType);

    /// Steps the elevator under the pointer through its four directions, a tube, and round again.
    void RotateElevator();
    Ref<Elevator> FindElevatorAtGrid(Vec2i gridPos) const;
    void TriggerElevatorGrab();
    void HandleBarrierEdit();
    void ClearLineRenderers();

    /// Previews the countdown on the HUD. Each start adds a countdown to those already running.
    Task StartTimer();
    Task StopTimer();

    /// Keys are the editor's only in edit mode, and not while something is being typed.
    bool AreKeysActive() const;

    void Fields(FieldTable& table) override;

private:
    void Update() override;

    bool Open(LevelData level, std::string_view label);
    void Build(LevelData level, bool playEffect);
    std::optional<LevelData> Export(int durationInSeconds, Hardness hardness);
    BoardFlip Mirror(BoardFlip::Direction direction) const;
    void Flip(BoardFlip::Direction direction);

    Ref<Seat> HeldSeat() const;
    Vec3 PointerOnGround() const;
    Vec2i SnappedPointer() const;
    Vec2i CellAt(Vec2i snappedPosition) const;
    void TakeOffBoard(Ref<Seat> seat);
    /// Also for a plain turn, since an elevator sets its badge and its settlers upright when it is built.
    void RespawnElevator(const Elevator& elevator, ElevatorType type, float rotationY);
    void AddBarrierPiece(Vec3 point);
    void TurnBarrierPiece(Vec3 point);

    EditMode _settlerMode = EditMode::None;
    EditMode _obstacleMode = EditMode::None;
    EditMode _elevatorMode = EditMode::None;
    int _timer = 0;
    int _currentLevelTimer = 0;
    int _trueLevelIndex = 0;
    std::optional<LevelData> _levelData;
};

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
