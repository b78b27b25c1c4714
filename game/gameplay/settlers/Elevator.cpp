/*
 * Keeps a line of settler records and shows its first two as live settlers, one at the front and
 * one behind. While a seat of the front settler's colour with room touches the trigger, that
 * settler is released: it reserves a place, leaps and sinks. Until it arrives it remains the front
 * settler, which holds back the next release. MoveQueueUp refills the places at the start, after
 * an arrival and some time after a booster's pick.
 */
#include "game/gameplay/settlers/Elevator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/utils/Scheduler.h"
#include "game/gameplay/effects/ClonedCollider.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/IEditMode.h"
#include "game/gameplay/settlers/Settler.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr Vec3 kLyingFlat{90, 0, 0};
constexpr float kTurnSeconds = 0.2f;
// These overlap on purpose. The next settler sets off when the leap ends at 0.35 s and walks for
// 0.22 s, so it stands in front at 0.57 s. The released one arrives after the 0.2 s delay and the
// 0.4 s fall in Settler::Sink, at 0.6 s, and MoveQueueUp then finds its successor in place.
constexpr float kLeapSeconds = 0.35f;
constexpr float kSinkDelay = 0.2f;
constexpr float kFollowUpSeconds = 0.22f;
constexpr float kRefillDelay = 1.5f;
constexpr float kRefillWalkSeconds = 0.35f;
constexpr float kSamePlace = 0.01f;

// Turns the settler's back to the point. Height is dropped after normalising, so a point almost
// straight above or below leaves too short a vector, and the settler keeps its heading.
void TurnBackTo(SceneObject& settler, Vec3 point) {
    const Vec3 away = Normalized(settler.Position() - point) * Vec3(1, 0, 1);
    if (glm::dot(away, away) > 0.001f) tween::Rotate(settler, ToEuler(LookRotation(away)), kTurnSeconds);
}

}  // namespace

void Elevator::Awake() {
    Object().GetComponent<physics::Collider>()->OnTriggerStay.Add(this, &Elevator::OnTriggerStay);
}

void Elevator::Init(const ElevatorData& data, Ref<PuzzlePlayer> puzzlePlayer) {
    _dataRef = data;
    _puzzlePlayer = puzzlePlayer;
    _settlerDataQueue.assign(data.settlerDataList.begin(), data.settlerDataList.end());
    if (data.elevatorType == ElevatorType::Tube) Object().SetLocalRotation(kNoRotation);
    settlerCountText->Object().SetEulerAngles(kLyingFlat);
    MoveQueueUp();
}

void Elevator::ReloadFromDataRef() {
    if (!_dataRef) return Log::Warning("ElevatorData reference is null. Cannot reload.");
    // Drops refills still pending from a booster's pick, which would otherwise act on the rebuilt
    // line.
    _refills.Renew();
    for (const Ref<Settler> shown : {std::exchange(_currentSettler, {}), std::exchange(_nextSettler, {})}) {
        // One that is already on its way has a place in a seat, and goes on to take it.
        if (shown && !shown->IsInHole()) Destroy(shown->Object());
    }
    // Init assigns to _dataRef, so it gets a copy instead of a reference to the record that it
    // overwrites.
    Init(ElevatorData(*_dataRef), _puzzlePlayer);
}

std::vector<SettlerData> Elevator::GetCompleteSettlerDataList() const {
    std::vector<SettlerData> records;
    for (const Ref<Settler> shown : {_currentSettler, _nextSettler}) {
        if (shown) records.push_back(shown->Data());
    }
    records.insert(records.end(), _settlerDataQueue.begin(), _settlerDataQueue.end());
    return records;
}

// A pick moves a settler from its shown place to _takenSettlers, so it is not counted twice. A
// released one stays in _currentSettler and counts until it has sunk.
int Elevator::CountSettlers(const std::function<bool(const SettlerData&)>& isCounted) const {
    const auto counts = [&](Ref<Settler> settler) { return settler && isCounted(settler->Data()); };
    return static_cast<int>(std::ranges::count_if(std::array{_currentSettler, _nextSettler}, counts) +
                            std::ranges::count_if(_takenSettlers, counts) +
                            std::ranges::count_if(_settlerDataQueue, std::cref(isCounted)));
}

bool Elevator::HasWaitingSettler() const {
    return (_currentSettler && !_currentSettler->IsInHole()) || _nextSettler || !_settlerDataQueue.empty();
}

void Elevator::AddSettlerToQueue(const SettlerData& settlerData) {
    _settlerDataQueue.push_back(settlerData);
    RecalculateSettlerCount();
    Log::Info("Added settler (Color: {}) to elevator queue. Queue size: {}", settlerData.colorIndex,
              _settlerDataQueue.size());
}

// With only the next settler shown, the whole line moves up. Otherwise at most one empty place is
// filled, the front before the next.
void Elevator::ForceSpawnNextSettler() {
    if (!_currentSettler && _nextSettler) return MoveQueueUp();
    if (_settlerDataQueue.empty()) return;
    if (!_currentSettler) {
        _currentSettler = SpawnOneAt(*currentSpawnPos);
        Log::Info("Force spawned settler at current spawn position");
    } else if (!_nextSettler) {
        _nextSettler = SpawnOneAt(*nextSpawnPos);
        Log::Info("Force spawned next settler at next spawn position");
    }
    RecalculateSettlerCount();
}

void Elevator::ContinueQueueAfterPick(Ref<Settler> taken) {
    if (_currentSettler == taken) _currentSettler = {};
    if (_nextSettler == taken) _nextSettler = {};
    _takenSettlers.push_back(taken);
    RecalculateSettlerCount();
    // Belongs to _refills so that a reload cancels it. After two quick picks two timers run; if
    // the first has filled both places, the second only refreshes the count.
    Norviks::Runtime::Utils::Scheduler::SetTimeout(_refills, [this] { MoveQueueUp(); }, kRefillDelay).BindTo(this);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it may be the very entry that leaves the queue
Ref<Settler> Elevator::SpawnSettlerFromData(SettlerData settlerData) {
    // Matches by colour alone, so the erased record may differ from the argument, whose data the
    // settler shows.
    const auto queued = std::ranges::find(_settlerDataQueue, settlerData.colorIndex, &SettlerData::colorIndex);
    if (queued == _settlerDataQueue.end()) return {};
    _settlerDataQueue.erase(queued);
    const Ref<Settler> settler = _takenSettlers.emplace_back(Show(settlerData, *nextSpawnPos));
    RecalculateSettlerCount();
    Log::Info("Spawned settler from queue data at next spawn position");
    return settler;
}

Ref<Settler> Elevator::SpawnOneAt(const SceneObject& spawn) {
    if (_settlerDataQueue.empty()) return {};
    const SettlerData data = _settlerDataQueue.front();
    _settlerDataQueue.pop_front();
    return Show(data, spawn);
}

Ref<Settler> Elevator::Show(const SettlerData& data, const SceneObject& spawn) {
    const Ref<Settler> settler = Settler::Spawn(data, spawn.Position(), Object());
    if (!settler) return {};
    settler->SetHandledByElevator(true);
    settler->SetVisualActive();
    return settler;
}

void Elevator::RecalculateSettlerCount() {
    _settlersRemaining =
        static_cast<int>(_settlerDataQueue.size()) + (_currentSettler ? 1 : 0) + (_nextSettler ? 1 : 0);
    UpdateCountText();
}

void Elevator::UpdateCountText() {
    settlerCountText->SetNumber(_settlersRemaining);
}

// Promotes before it spawns, which keeps the order: with B next and C queued, B walks to the front
// and C appears behind it. With both places empty, the first record goes to the front.
void Elevator::MoveQueueUp() {
    if (!_currentSettler && _nextSettler) {
        _currentSettler = std::exchange(_nextSettler, {});
        StepForward(*_currentSettler, kRefillWalkSeconds);
    }
    if (!_currentSettler) _currentSettler = SpawnOneAt(*currentSpawnPos);
    if (!_nextSettler) _nextSettler = SpawnOneAt(*nextSpawnPos);
    RecalculateSettlerCount();
}

void Elevator::StepForward(Settler& settler, float seconds) {
    SceneObject& object = settler.Object();
    const Vec3 front = currentSpawnPos->Position();
    // After a release the settler has often walked up already or is still walking, and needs no
    // second tween.
    if (tween::IsTweening(object) || glm::distance(object.Position(), front) < kSamePlace) return;
    if (_dataRef->elevatorType != ElevatorType::Tube) settler.OnWalk();
    tween::Move(object, front, seconds).OnComplete([walker = Ref<Settler>(settler)] { walker->SetIdle(); });
}

void Elevator::OnTriggerStay(Ref<physics::Collider> other) {
    // A front settler that is in a hole is the one being released.
    if (!_currentSettler || _currentSettler->IsInHole() || !_puzzlePlayer->IsPuzzleActive()) return;
    // A designer who is only arranging pieces must not lose the queue.
    if (IsLevelEditMode() && _puzzlePlayer->NoCollision()) return;
    if (other->Object().GetComponentInParent<ClonedCollider>()) return;
    const Ref<Seat> seat = other->Object().GetComponentInParent<Seat>();
    if (seat && seat->GetColor() == _currentSettler->GetColor() && seat->HasRoomForSettler()) {
        Release(*_currentSettler, *seat);
    }
}

void Elevator::Release(Settler& settler, Seat& seat) {
    SceneObject& cell = *seat.GetClosestSubBlock(Object().Position());
    seat.ReservePlace();
    // Must precede the turn and the moves: it kills the settler's running tweens, and makes the
    // cell its parent, so that local x and z of 0 mean the cell's middle even while the seat
    // moves.
    settler.EnterHole(cell);
    settler.OnElevatorJump();
    TurnBackTo(settler.Object(), cell.Position());
    Settler::PlayFallSound(Object().Position());

    tween::LocalMoveX(settler.Object(), 0, kLeapSeconds);
    tween::LocalMoveZ(settler.Object(), 0, kLeapSeconds).OnComplete([self = Ref<Elevator>(this)] {
        if (self && self->_nextSettler) self->StepForward(*self->_nextSettler, kFollowUpSeconds);
    });
    settler.Sink(kSinkDelay, [self = Ref<Elevator>(this), released = Ref<Settler>(settler), target = Ref<Seat>(seat)] {
        // A reload may have put another settler in front meanwhile, and that one keeps its place.
        // The seat's reserved place is taken in either case.
        if (self && self->_currentSettler == released) {
            self->_currentSettler = {};
            self->MoveQueueUp();
        }
        target->TakeReservedPlace();
    });
}

void Elevator::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, settlerCountText, currentSpawnPos, nextSpawnPos);
    table.AddComputed("settlersRemaining", _settlersRemaining);
}

}  // namespace Corvane::Quarrow::Scripts
