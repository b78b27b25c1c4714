/*
 * Creates the pieces of the current level and reveals them one by one. Each spawn function adds
 * its piece to the board's own record of pieces, and SpawnPieces calls them in an order that the
 * wood box depends on. The reveal then shows settlers before seats, marks the board ready and
 * raises OnBoardCreated. It is bound to the build's lifetime, so a board cleared midway never
 * reports itself ready through it.
 */
#include "game/gameplay/board/PuzzleBoardProcessor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/tasks/Waits.h"
#include "game/data/Database.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/seats/ObjectPoolingManager.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/ISoundPlayer.h"
#include "game/gameplay/settlers/Elevator.h"
#include "game/gameplay/settlers/Settler.h"
#include "game/gameplay/settlers/WoodBox.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr auto kSettlerRevealInterval = 20ms;
constexpr auto kSeatRevealInterval = 40ms;
constexpr auto kRevealTail = 600ms;

void PlayPop(const Component& piece) {
    PlaySound("pop", piece.Object().Position(), {.pitch = Random::Range(0.8f, 1.2f)});
}

// Turns a throwing lookup into null, so that one unknown shape costs a single seat and not the
// whole build.
const SeatDefinition* FindShape(const SeatData& data) {
    try {
        return &Database::Instance().GetShapeDefinition(data.shapeID);
    } catch (const std::exception& error) {
        Log::Error("Seat {} is left out: {}", data.uniqueID, error.what());
        return nullptr;
    }
}

}  // namespace

void PuzzleBoardProcessor::SpawnPieces(int rotation) {
    // Throws when no level data has been set.
    const LevelData& level = _currentLevelData.value();
    for (std::size_t index = 0; index < level.seats.size(); ++index) {
        SeatData seat = level.seats[index];
        // The index counts seats that fail to spawn as well: if the second of three is left out,
        // the others still get 0 and 2.
        if (!level.hasConfiguredUniqueIDs) seat.uniqueID = static_cast<int>(index);
        SpawnSeat(std::move(seat), false, rotation);
    }
    for (const ElevatorData& elevator : level.elevators) SpawnElevator(elevator);
    for (const SettlerData& settler : level.settlers) SpawnSettler(settler);
    // The box must follow the settlers. SpawnWoodBox counts hammers at once, and with no settlers
    // listed the count of zero would make the board let go of the box.
    if (!level.woodBoxDatas.empty()) SpawnWoodBox(level.woodBoxDatas.front());

    // All the keys may be in elevators, and then no settler has announced them.
    InvokeUpdateSettlers.Raise();
    StartRoutine(IE_ShowSeatAndSettlerSpawnVisual()).BindTo(_build);
}

Task PuzzleBoardProcessor::IE_ShowSeatAndSettlerSpawnVisual() {
    // Works on a copy, because settlers can be added or removed during the waits, which would
    // upset a loop over the member.
    const std::vector<Ref<Settler>> settlers = _settlers;
    for (const Ref<Settler> settler : settlers) {
        // Ten settlers and five seats take at least 200 + 200 + 600 ms, which is one second. A
        // piece that has gone still uses up its interval.
        co_await Delay(kSettlerRevealInterval);
        if (!settler) continue;
        settler->SetVisualActive();
        PlayPop(*settler);
    }
    const std::vector<Ref<Seat>> seats = _seats;
    for (const Ref<Seat> seat : seats) {
        co_await Delay(kSeatRevealInterval);
        // Seats are pooled, so one may outlive its time on the board. A valid reference is
        // therefore not enough.
        if (!seat || !seat->Board()) continue;
        seat->ShowSpawnVisualPop();
        PlayPop(*seat);
    }
    co_await Delay(kRevealTail);
    // Set before the event, so that listeners already find the board ready.
    _isBoardReady = true;
    OnBoardCreated.Raise();
}

Ref<Seat> PuzzleBoardProcessor::SpawnSeat(SeatData data, bool dropVisualImmidiately, int boardRotation) {
    const SeatDefinition* shape = FindShape(data);
    if (!shape) return {};

    const Ref<Seat> seat = ObjectPoolingManager::Instance()->GetSeat(*shape);
    SceneObject& object = seat->Object();
    object.SetName(std::to_string(data.uniqueID));
    object.SetParent(seatsParent, Keep::LocalPose);
    object.SetPosition(WorldPoint(data.position));
    object.SetRotation(FromYaw(static_cast<float>(data.rotation % 360)));
    // Passes the new pose to physics before Init runs, so that the colliders are not still where
    // the pooled seat last was.
    physics::SyncTransforms();

    // From here on the position is in world units, rounded to whole numbers; 2.9999 becomes 3.
    data.position = {RoundToInt(object.Position().x), RoundToInt(object.Position().z)};
    seat->Init(this, std::move(data), boardRotation);
    if (dropVisualImmidiately) seat->ShowSpawnVisualPop();
    return _seats.emplace_back(seat);
}

Ref<Settler> PuzzleBoardProcessor::SpawnSettler(const SettlerData& data) {
    const Ref<Settler> settler = Settler::Spawn(data, WorldPoint(data.gridPos), *seatsParent);
    if (!settler) return {};
    _settlers.push_back(settler);
    // The settler is listed before this, so that listeners and the hammer count include it.
    InvokeUpdateSettlers.Raise();
    UpdateWoodBoxCount();
    return settler;
}

Ref<Elevator> PuzzleBoardProcessor::SpawnElevator(const ElevatorData& data) {
    const Database& database = Database::Instance();
    const Template& source =
        data.elevatorType == ElevatorType::Tube ? database.tubeElevatorPrefab : database.elevatorPrefab;
    if (!database.elevatorPrefab || !source) {
        Log::Error("Elevator prefab is not assigned in Database.");
        return {};
    }
    SceneObject& object = Instantiate(source, WorldPoint(data.gridPos), FromYaw(data.rotationY), seatsParent);
    object.SetName(fmt::format("Elevator_{}_{}", data.gridPos.x, data.gridPos.y));
    const Ref<Elevator> elevator = object.GetComponent<Elevator>();
    elevator->Init(data, puzzlePlayer);
    return _elevators.emplace_back(elevator);
}

Ref<WoodBox> PuzzleBoardProcessor::SpawnWoodBox(const WoodBoxData& data) {
    const std::vector<Template>& templates = Database::Instance().woodBoxes;
    if (templates.empty()) {
        Log::Error("WoodBox prefabs are not assigned in Database.");
        return {};
    }
    if (_woodBox) Destroy(_woodBox->Object());

    // With three templates, an id of -1 gives the first and 7 the last. The clamp needs a
    // non-empty list, which the check above ensures.
    const int id = std::clamp(data.woodBoxId, 0, static_cast<int>(templates.size()) - 1);
    SceneObject& object = Instantiate(templates[static_cast<std::size_t>(id)], seatsParent);
    object.SetLocalPosition(data.position);
    object.SetLocalEulerAngles(data.eulerAngle);
    // The local reference is needed because UpdateWoodBoxCount empties the member when no listed
    // settler has a hammer. The caller still gets the box.
    const Ref<WoodBox> box = _woodBox = object.GetComponent<WoodBox>();
    box->woodBoxData = data;
    UpdateWoodBoxCount();
    return box;
}

}  // namespace Corvane::Quarrow::Scripts
