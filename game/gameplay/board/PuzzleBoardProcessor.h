#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/gameplay/board/BoardCameraConfig.h"
#include "game/gameplay/level/LevelData.h"

namespace Corvane::Quarrow::Scripts {

class Elevator;
class PuzzlePlayer;
class Seat;
class Settler;
class Tile;
class WoodBox;

/// Turns a level record into a playable board and takes it down again. It knows which pieces are still in play, and
/// says when the level is won.
class PuzzleBoardProcessor final : public Component {
public:
    /// Holds the seats, settlers, elevators and wood box.
    Ref<SceneObject> seatsParent;
    /// Holds the border.
    Ref<SceneObject> obstaclesParent;
    /// The border's pieces, by `BoardOutline::PieceType`.
    std::vector<Template> moduleObstaclePrefabs;
    Ref<PuzzlePlayer> puzzlePlayer;

    Ref<render::Camera> mainCamera;
    std::vector<BoardCameraConfig> boardCameraConfigs;
    Ref<SceneObject> cameraBase;
    float currentCameraDistanceMultiplier = 1;
    int currentCameraRotation = 0;

    /// The last coloured seat has left.
    Event<> OnBoardClear;
    /// The settlers in play have changed.
    Event<> InvokeUpdateSettlers;
    Event<bool> OnSeatPlaced;
    Event<Ref<Seat>> OnSeatRemoved;
    Event<Ref<Settler>> OnSettlerRemoved;
    /// The reveal has ended.
    Event<> OnBoardCreated;

    void SetLevelData(LevelData levelData) { _currentLevelData = std::move(levelData); }
    const std::optional<LevelData>& CurrentLevelData() const { return _currentLevelData; }

    /// Builds the ground at once and the pieces after the delay. Pieces of an earlier build stay: clear them first.
    void CreateBoard(float spawnDelay, int rotation = 0, bool isCustomBoard = false);
    /// Switches input off, cancels a build under way and removes everything of the level.
    void ClearBoard(bool playEffect);
    void ResetLevel();

    /// False from the start of a build to the end of its reveal.
    bool IsBoardReady() const { return _isBoardReady; }
    void SetBoardReady(bool isReady) { _isBoardReady = isReady; }

    /// The ground of a build is there, but its pieces are not yet.
    bool IsSpawnPending() const { return _spawnStep.IsRunning(); }

    /// These log an error and give nothing when the piece cannot be made.
    Ref<Seat> SpawnSeat(SeatData data, bool dropVisualImmidiately, int boardRotation);
    Ref<Settler> SpawnSettler(const SettlerData& data);
    Ref<Elevator> SpawnElevator(const ElevatorData& data);
    Ref<WoodBox> SpawnWoodBox(const WoodBoxData& data);

    /// The caller gives the seat back to its pool. An explicit removal raises no event and wins nothing.
    void RemoveSeat(Ref<Seat> seat, bool isExplicit);
    void RemoveSettler(Ref<Settler> settler);
    void SeatPlaced(bool isInHole) { OnSeatPlaced.Raise(isInHole); }
    void UpdateWoodBoxCount();
    void SetHoleVisibe(bool isVisible);

    const std::vector<Ref<Seat>>& Seats() const { return _seats; }
    /// Without those of the elevators. A settler stays listed until its fall has ended.
    const std::vector<Ref<Settler>>& Settlers() const { return _settlers; }
    const std::vector<Ref<Elevator>>& GetElevators() const { return _elevators; }
    Ref<Seat> GetSeatByUniqueID(int uniqueID) const;
    /// The level is won once this is false.
    bool HasColoredSeat() const;

    /// Counts the settlers that have not been removed yet, wherever they are, or just those with such a record.
    int GetSettlerRemaining() const;
    int CountSettlers(const std::function<bool(const SettlerData&)>& isCounted) const;

    /// True once every settler is on its way into a seat, for as long as that can still win the level.
    bool IsLastSettlerLanding() const;

    Vec2i GridSize() const { return _gridSize; }
    int GridCenterOffsetX() const;
    int GridCenterOffsetY() const;
    /// The point on the ground at a grid position, which need not be whole.
    Vec3 WorldPoint(Vec2 gridPosition) const;
    /// The inverse of `WorldPoint`.
    Vec2 GridPoint(Vec3 worldPosition) const;
    /// The world x and z of the nearest cell centre.
    Vec2i GetRoundedPositionFromRandomWorldPosition(Vec3 worldPosition) const;
    Vec2i GetGridPositionFromRandomWorldPosition(Vec3 worldPosition) const;
    /// The grid position of the cell nearest to a piece.
    Vec2i CellOf(const Component& piece) const {
        return GetGridPositionFromRandomWorldPosition(piece.Object().Position());
    }
    /// The holes, counted in cells.
    std::vector<Vec2i> GetObstaclePositionsForAlgorithm() const;
    std::vector<Vec2i> ObstaclesForAlgorithm() const { return GetObstaclePositionsForAlgorithm(); }

    /// Builds the tiles and the border anew, for the current size and holes.
    void CreateGround();
    void ClearGround();
    /// Lights exactly the tiles near one of these points.
    void SetTilesInteracting(std::span<const Vec3> markers);

    void SetBoardCameraPosition(int rotation);
    void AdjustCameraPosition(float factor, int rotation);
    /// For authoring: adds a row for the current grid size to the camera table.
    void AddBoardCameraConfig();

    /// The board as it stands, as a level record; none before the first level.
    std::optional<LevelData> GetCurrentBoardStateAsLevelData(Hardness hardness, int durationInSeconds);
    /// Logs what the record holds and lacks.
    static void ValidateExportedLevelData(const LevelData& levelData);
    bool IsUsingNewLevelFormat() const { return _currentLevelData.has_value(); }

    /// The level editor's changes. The three `Modify` operations do nothing before the first level.
    void ModifySettler(bool isAdd, Vec2i settlerPosition, Color color);
    void ModifyObstacle(bool isAdd, Vec2i obstaclePosition);
    void ModifyElevator(bool isAdd, Vec2i elevatorPosition, float rotationY);
    /// A hook for an inspector; it changes nothing.
    void InspectElevator(Vec2i /*elevatorPosition*/) const {}
    /// Takes a size such as "12x14" and fills in all holes. Any other text, or a size no board can have, is ignored.
    void ResetGrid(std::string_view input);
    void PullSettlersIntoElevators();
    void ClearLineRenderers();

    void Fields(FieldTable& table) override;

private:
    static constexpr Vec2i kEmptyGridSize{16, 16};

    void Awake() override;
    void Update() override;

    void CreateGrid(int skinID);
    void CreateBorder(SceneObject& parent, int skinID);
    SceneObject& ObjectInstanceGrid(const Template& piece, SceneObject& parent, Vec2i gridPosition, int scaleX,
                                    int yaw) const;

    void SpawnPieces(int rotation);
    Task IE_ShowSeatAndSettlerSpawnVisual();
    void ClearPieces(bool playEffect);
    void ShiftPieces(Vec2i distance);
    int PullSettlersInto(Elevator& elevator);

    std::optional<LevelData> _currentLevelData;
    bool _isCustomBoard = false;
    bool _isBoardReady = false;
    /// Owns the spawn step and the reveal.
    Lifetime _build;
    Task _spawnStep;

    Vec2i _gridSize = kEmptyGridSize;
    std::vector<Vec2i> _currentObstaclePositions;
    Ref<SceneObject> _groundParent;
    std::vector<Ref<Tile>> _groundCells;
    std::vector<Ref<SceneObject>> _moduleObstacles;
    Vec3 _mainCamBasePos;

    std::vector<Ref<Seat>> _seats;
    std::vector<Ref<Settler>> _settlers;
    std::vector<Ref<Elevator>> _elevators;
    Ref<WoodBox> _woodBox;
};

}  // namespace Corvane::Quarrow::Scripts
