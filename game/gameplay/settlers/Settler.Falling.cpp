/*
 * Takes a settler from the board into a seat, either when a seat of its colour touches it or when
 * a booster picks it. Both ways go through EnterHole, which cuts it off from further contacts, and
 * end in Sink, which removes and destroys it. A touched seat is charged at once, while a booster's
 * pick reserves a place and takes it on landing.
 */
#include "game/gameplay/settlers/Settler.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/IEditMode.h"
#include "game/gameplay/session/ISoundPlayer.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kFallFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kTumbleSeconds = 0.17f;
constexpr float kSinkSeconds = 0.4f;
constexpr float kSinkDepth = -15;

constexpr float kHandGrabSeconds = 0.6f;
constexpr float kJumpSeconds = 0.6f;
constexpr float kJumpPower = 2;
constexpr float kHandLingerSeconds = 2;

/// The seat with such a place for the settler that has the cell nearest to it.
Ref<Seat> ClosestSeatWithRoom(const PuzzleBoardProcessor& board, const Settler& settler, Seat::Place place) {
    const Vec3 position = settler.Object().Position();
    Ref<Seat> closest;
    float closestDistance = std::numeric_limits<float>::max();
    for (const Ref<Seat> seat : board.Seats()) {
        // A layered seat takes its layer's colour now and its own colour later, so each kind of
        // place is compared with a different colour.
        const Color color = place == Seat::Place::Current ? seat->GetColor() : seat->GetOutsideLayerdColor();
        const Ref<SceneObject> cell = seat->GetClosestSubBlock(position);
        if (color != settler.GetColor() || seat->Room(place) <= 0 || !cell) continue;
        if (const float distance = glm::distance(cell->Position(), position); distance < closestDistance) {
            closest = seat;
            closestDistance = distance;
        }
    }
    return closest;
}

}  // namespace

void Settler::OnTriggerEnter(Ref<physics::Collider> other) {
    // The elevator releases its own settlers, and one in a hole already has its place.
    if (_handledByElevator || _isInHole) return;
    if (IsLevelEditMode() && _puzzlePlayer && _puzzlePlayer->NoCollision()) return;
    const Ref<Seat> seat = Seat::Behind(*other);
    if (seat && seat->GetColor() == _targetColor && seat->HasRoomForSettler()) DropInto(*seat);
}

void Settler::DropInto(Seat& seat) {
    SceneObject& cell = *seat.GetClosestSubBlock(Object().Position());
    EnterHole(cell);
    seat.ReduceSettlerCount(false);

    animator->CrossFade(FallToward(cell.Position()), kFallFadeSeconds);
    tween::LocalMoveX(Object(), 0, kSlideSeconds);
    tween::LocalMoveZ(Object(), 0, kSlideSeconds);
    PlayFallSound(Object().Position());
    Sink(kTumbleSeconds);
}

// Picks the fall by the hole's bearing: up to 45 degrees is ahead, over 135 is behind, and the
// sign of the cross product tells the sides apart. Facing +z, a hole towards +x is at 90 degrees
// and gives 1 * 1 - 0 * 0 = 1, hence fall03Animation. A hole straight below counts as ahead.
const std::string& Settler::FallToward(Vec3 point) const {
    const Vec3 direction = Normalized(point - Object().Position()) * Vec3(1, 0, 1);
    const Vec3 forward = Object().Forward();
    const float angle = glm::dot(direction, direction) > 0.001f ? AngleBetween(forward, direction) : 0;
    if (angle <= 45) return fall01Animation;
    if (angle > 135) return fall02Animation;
    return direction.x * forward.z - direction.z * forward.x > 0 ? fall03Animation : fall04Animation;
}

void Settler::EnterHole(SceneObject& subBlock) {
    _isInHole = true;
    UnSubscribeFromEvents();
    DisableAllCollider();
    // Callers start their own tweens after EnterHole, or this would kill them too.
    tween::Kill(Object());
    Object().SetParent(subBlock);
}

void Settler::Sink(float delay, std::function<void()> onArrival) {
    tween::LocalMoveY(Object(), kSinkDepth, kSinkSeconds)
        .Ease(Ease::InQuad)
        .Delay(delay)
        .OnComplete([this, onArrival = std::move(onArrival)] {
            // Runs before the removal, while the settler still exists for the callback to compare
            // or use.
            if (onArrival) Guarded("a settler's arrival", onArrival);
            if (_puzzleBoardProcessor) _puzzleBoardProcessor->RemoveSettler(this);
            Destroy(Object());
        });
}

void Settler::PlayPullingAnimation() {
    animator->CrossFade(fall01Animation, kFallFadeSeconds);
}

void Settler::PlayFallSound(Vec3 position) {
    PlaySound(fmt::format("settler_fall_{}", Random::Range(1, 4)), position,
              {.volume = 0.5f, .pitch = 0.8f, .delay = 0.23f});
}

bool Settler::PickThisSettlerToClosestSeat() {
    if (_isInHole || !_puzzleBoardProcessor) return false;
    // Under-layer places are tried only when no seat has room in its current colour.
    for (const Seat::Place place : {Seat::Place::Current, Seat::Place::UnderLayer}) {
        const Ref<Seat> seat = ClosestSeatWithRoom(*_puzzleBoardProcessor, *this, place);
        if (!seat) continue;

        // Reserved now because the landing is 1.2 s away, 0.6 s for the grab and 0.6 s for the
        // jump, and a later pick must not count on the same place.
        seat->ReservePlace(place);
        EnterHole(*seat->GetClosestSubBlock(Object().Position()));
        if (handBooster) handBooster->Object().SetActive(true);
        tween::LocalJump(Object(), {}, kJumpPower, 1, kJumpSeconds)
            .Ease(Ease::OutQuad)
            .Delay(kHandGrabSeconds)
            .OnComplete([this, seat, place] {
                seat->TakeReservedPlace(place);
                LetGoOfHand();
                PlayPullingAnimation();
                PlayFallSound(Object().Position());
                Sink(0);
            });
        return true;
    }
    return false;
}

void Settler::LetGoOfHand() {
    if (!handBooster) return;
    const Ref<SceneObject> hand = handBooster->Object();
    handBooster->Play("Hand_Drop");
    // Detached because the settler is destroyed 0.4 s later, when it has sunk, and the hand needs
    // 2 s to finish.
    hand->SetParent({});
    After(hand, kHandLingerSeconds, [hand] { Destroy(hand); });
}

}  // namespace Corvane::Quarrow::Scripts
