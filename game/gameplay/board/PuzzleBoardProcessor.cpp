/*
 * Runs a board from build to removal and keeps the lists of its pieces. CreateBoard lays the
 * ground at once and schedules the pieces; ClearBoard cancels that schedule and takes everything
 * down. Both renew the same build lifetime, so at most one build is in progress. Removing a piece
 * updates its list before any event is raised, because the win check and the counts are worked out
 * from those lists each time.
 */
#include "game/gameplay/board/PuzzleBoardProcessor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/utils/Scheduler.h"
#include "game/gameplay/board/BoardGrid.h"
#include "game/gameplay/board/BoardLayers.h"
#include "game/gameplay/effects/VFXManager.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/seats/ObjectPoolingManager.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/IEditMode.h"
#include "game/gameplay/session/ISoundPlayer.h"
#include "game/gameplay/settlers/Elevator.h"
#include "game/gameplay/settlers/Settler.h"
#include "game/gameplay/settlers/WoodBox.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kResetSpawnDelay = 0.06f;
constexpr float kSeatPuffScale = 1.55f;
constexpr float kSettlerPuffScale = 1.25f;

void PlayPuff(const Component& piece, float scale) {
    const Ref<VFXManager> effects = VFXManager::Instance();
    effects->PlayParticleAtPoint(effects->seatDisappearVFX, piece.Object().Position() + kUp, Vec3(scale));
}

template <class Piece>
void DestroyAllBelow(const SceneObject& parent) {
    // The references are gathered first, and destroying one object can take a later one with it,
    // hence the check.
    for (const Ref<Piece> piece : parent.GetComponentsInChildren<Piece>(Inactive::Include)) {
        if (piece) DestroyImmediately(piece->Object());
    }
}

}  // namespace

void PuzzleBoardProcessor::Awake() {
    BoardLayers::SetCollisionRules();
    _groundParent = Object().Find("GroundParent");
    if (!_groundParent) _groundParent = Object().AddChild("GroundParent");
    _mainCamBasePos = mainCamera->Object().Position();
}

void PuzzleBoardProcessor::CreateBoard(float spawnDelay, int rotation, bool isCustomBoard) {
    const GroundData& ground = _currentLevelData.value().groundData;
    _isBoardReady = false;
    _isCustomBoard = isCustomBoard;
    // A size that no board can have is logged, but the build goes on with the nearest valid one.
    _gridSize = BoardGrid::NearestValidSize(ground.gridSize);
    if (_gridSize != ground.gridSize) {
        Log::Error("A board cannot have the grid size {} by {}.", ground.gridSize.x, ground.gridSize.y);
    }
    _currentObstaclePositions = ground.obstaclePositions;
    // Comes after the size and holes are stored, since the ground is built from those members and
    // not from the level record.
    CreateGround();
    SetBoardCameraPosition(rotation);

    // Ends the spawn step or reveal of an earlier build, which would otherwise add its pieces to
    // this one.
    _build.Renew();
    // Bound to this object as well as to the build, because the callback uses `this`.
    _spawnStep = Norviks::Runtime::Utils::Scheduler::SetTimeout(
                     _build, [this, rotation] { SpawnPieces(rotation); }, spawnDelay)
                     .BindTo(this);
}

void PuzzleBoardProcessor::ClearBoard(bool playEffect) {
    // First, so that a held seat is put down while it still has a board.
    puzzlePlayer->SetPuzzleActive(false);
    puzzlePlayer->ResetBooster();
    // Must come before the pieces are removed, so that a pending spawn cannot refill the cleared
    // board.
    _build.Renew();

    _gridSize = kEmptyGridSize;
    _currentObstaclePositions.clear();
    ClearGround();
    if (playEffect) PlaySound("pop", Object().Position());
    ClearPieces(playEffect);
}

void PuzzleBoardProcessor::ClearPieces(bool playEffect) {
    // The board's list is already empty while the seats go back. Seats return to their pool,
    // whereas the other pieces are destroyed.
    for (const Ref<Seat> seat : std::exchange(_seats, {})) {
        if (playEffect && seat) PlayPuff(*seat, kSeatPuffScale);
        ObjectPoolingManager::Instance()->ReturnSeat(seat);
    }
    for (const Ref<Settler> settler : std::exchange(_settlers, {})) {
        if (playEffect && settler) PlayPuff(*settler, kSettlerPuffScale);
    }
    _elevators.clear();
    // Searches the scene and not the lists, so that pieces the board has already let go of are
    // removed too, such as a wood box whose hammers are used up.
    DestroyAllBelow<Settler>(*seatsParent);
    DestroyAllBelow<Elevator>(*seatsParent);
    DestroyAllBelow<WoodBox>(*seatsParent);
}

void PuzzleBoardProcessor::ResetLevel() {
    // Clearing leaves the level data in place, so the same level can be built again.
    ClearBoard(true);
    CreateBoard(kResetSpawnDelay);
}

void PuzzleBoardProcessor::RemoveSeat(Ref<Seat> seat, bool isExplicit) {
    // Happens for explicit removals too, and before the win check, which must no longer see this
    // seat.
    std::erase(_seats, seat);
    if (isExplicit || IsLevelEditMode()) return;
    OnSeatRemoved.Raise(seat);
    if (!HasColoredSeat()) OnBoardClear.Raise();
}

bool PuzzleBoardProcessor::HasColoredSeat() const {
    // Seats with a negative colour id do not hold up the win: with only ids of -1 left this is
    // false, while a single seat with id 0 keeps it true.
    return std::ranges::any_of(_seats, [](Ref<Seat> seat) { return seat && seat->seatData.colorID >= 0; });
}

void PuzzleBoardProcessor::RemoveSettler(Ref<Settler> settler) {
    if (!settler) return;
    std::erase(_settlers, settler);
    for (const Ref<Elevator> elevator : _elevators) {
        // Elevators drop the settler before the events, so that a listener that counts settlers
        // does not find it there.
        if (elevator) elevator->Forget(settler);
    }
    OnSettlerRemoved.Raise(settler);
    InvokeUpdateSettlers.Raise();
    UpdateWoodBoxCount();
}

void PuzzleBoardProcessor::UpdateWoodBoxCount() {
    if (!_woodBox) return;
    const auto hammers = static_cast<int>(
        std::ranges::count_if(_settlers, [](Ref<Settler> settler) { return settler && settler->Data().hasHammer; }));
    _woodBox->SetCountText(hammers);
    // Once the reference is dropped, later calls return at the top and the text stays at zero.
    if (hammers == 0) _woodBox = {};
}

void PuzzleBoardProcessor::SetHoleVisibe(bool isVisible) {
    for (const Ref<Seat> seat : _seats) seat->SetHoleVisible(isVisible);
}

Ref<Seat> PuzzleBoardProcessor::GetSeatByUniqueID(int uniqueID) const {
    // With duplicate ids the first seat in the list is returned; with no match, an empty
    // reference.
    const auto found = std::ranges::find(_seats, uniqueID, [](Ref<Seat> seat) { return seat->UniqueID(); });
    return found == _seats.end() ? Ref<Seat>() : *found;
}

int PuzzleBoardProcessor::GetSettlerRemaining() const {
    return CountSettlers([](const SettlerData& /*settler*/) { return true; });
}

int PuzzleBoardProcessor::CountSettlers(const std::function<bool(const SettlerData&)>& isCounted) const {
    int count = 0;
    for (const Ref<Settler> settler : _settlers) count += settler && isCounted(settler->Data()) ? 1 : 0;
    // Settlers inside elevators are not in the board's list, so each elevator counts its own.
    for (const Ref<Elevator> elevator : _elevators) count += elevator ? elevator->CountSettlers(isCounted) : 0;
    return count;
}

bool PuzzleBoardProcessor::IsLastSettlerLanding() const {
    const auto isStanding = [](Ref<Settler> settler) { return settler && !settler->IsInHole(); };
    const auto isLoaded = [](Ref<Elevator> elevator) { return elevator && elevator->HasWaitingSettler(); };
    // One settler outside a hole, or one still waiting in an elevator, settles the answer.
    if (std::ranges::any_of(_settlers, isStanding) || std::ranges::any_of(_elevators, isLoaded)) return false;
    // Here the listed settlers are all in holes. With none remaining, coloured seats left and no
    // seat closing, nothing more can win the level, so the result is false.
    return GetSettlerRemaining() > 0 || !HasColoredSeat() ||
           std::ranges::any_of(_seats, [](Ref<Seat> seat) { return seat->IsClosing(); });
}

void PuzzleBoardProcessor::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, seatsParent, obstaclesParent, moduleObstaclePrefabs, puzzlePlayer, mainCamera,
                  boardCameraConfigs, cameraBase, currentCameraDistanceMultiplier, currentCameraRotation);
}

}  // namespace Corvane::Quarrow::Scripts
