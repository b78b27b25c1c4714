#include "game/gameplay/input/PuzzlePlayer.h"

#include "engine/tasks/Waits.h"
#include "game/data/Configurations.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/seats/Seat.h"

namespace Corvane::Quarrow::Scripts {
namespace {

/// The seat's speed for each unit by which it trails the finger.
constexpr float kPullGain = 17;
constexpr float kTopSpeed = 60;
/// A seat let go of at this speed or more may first glide on to where the finger was.
constexpr float kGlideSpeed = 3;

constexpr float kSlowestProbedSpeed = 0.1f;
constexpr float kProbeLength = 1;
/// The limits with something in the probe's reach, and with something all but touching.
constexpr float kGuardedSpeed = 20;
constexpr float kNearSpeed = 1.5f;
constexpr float kNearDistance = 1.1f;

/// A bump is felt when a seat comes this close at the end of a run of fast steps.
constexpr float kContactDistance = 1.5f;
constexpr float kFastStep = 0.5f;
constexpr float kShortestBumpRun = 0.3f;

constexpr int kMostAutoSteps = 100;
constexpr float kAutoProbeLength = 0.5f;

void Bump(Seat& seat, const Seat::Blocker& blocker) {
    seat.isCollided = true;
    platform::Haptics::Get().Play(platform::HapticType::LightImpact);
    for (const Ref<Seat> other : blocker.seats) other->isCollided = true;
}

}  // namespace

void PuzzlePlayer::FixedUpdate() {
    if (!_selectingSeat) return;
    const Vec3 position = _selectingSeat->Object().Position();
    const Vec3 lastStep = position - std::exchange(_previousPosition, position);
    for (DragAxis& axis : _dragAxes) {
        const float distance = std::abs(glm::dot(lastStep, axis.direction));
        axis.moveDistance = distance > kFastStep ? axis.moveDistance + distance : 0;
    }

    _lastPullTarget = _isAutoPlay ? _simulatedSelectedGroundPosition : SeclectGroundPosition(_currentPointerPosition);
    const Vec3 pull = ClampLength((_lastPullTarget - _offset - position) * kPullGain, kTopSpeed);
    if (!Configurations::ENABLE_PRECISION_PHYSICS_CHECK) return _selectingSeat->SetVelocity(pull);

    Vec3 velocity;
    for (DragAxis& axis : _dragAxes) velocity += LimitPull(axis, pull * axis.direction);
    _selectingSeat->SetVelocity(velocity);
}

bool PuzzlePlayer::IsSeatGliding() const {
    // A flick can be over before the next physics step, and then the seat has yet to get its speed.
    const float unansweredMove = glm::distance(SeclectGroundPosition(_currentPointerPosition), _lastPullTarget);
    return std::max(glm::length(_selectingSeat->Rb().Velocity()), unansweredMove * kPullGain) >= kGlideSpeed;
}

Vec3 PuzzlePlayer::LimitPull(DragAxis& axis, Vec3 pull) {
    const bool wasInContact = std::exchange(axis.isBrickCollided, false);
    if (glm::length(pull) <= kSlowestProbedSpeed) return pull;
    const std::optional<Seat::Blocker> blocker = _selectingSeat->CheckBlockingCollider(pull, kProbeLength);
    if (!blocker) return pull;

    axis.isBrickCollided = Configurations::ENABLE_BOUNCE_BRICK_VISUAL && blocker->distance <= kContactDistance;
    if (axis.isBrickCollided && !wasInContact && !_selectingSeat->isCollided && axis.moveDistance > kShortestBumpRun) {
        Bump(*_selectingSeat, *blocker);
    }
    if (_noCollision) return pull;
    return ClampLength(pull, blocker->distance <= kNearDistance ? kNearSpeed : kGuardedSpeed);
}

Task PuzzlePlayer::AutoPlay(int uniqueID, Vec2i move) {
    const Ref<Seat> seat = puzzleBoardProcessor->GetSeatByUniqueID(uniqueID);
    if (seat != _selectingSeat) {
        if (const Ref<Seat> held = std::exchange(_selectingSeat, {})) held->OnDeselect();
        if (!seat) co_return;
        Hold(*seat);
        _simulatedSelectedGroundPosition = seat->Object().Position();
        _offset = {};
        seat->OnSelect(_noCollision);
    }

    bool hasMoved = false;
    const auto isStillHeld = [this, seat] { return seat && seat == _selectingSeat; };
    for (int step = 0; step < kMostAutoSteps && move != Vec2i() && isStillHeld(); ++step) {
        const Vec3 direction = TakeFreeStep(move);
        _simulatedSelectedGroundPosition += direction * static_cast<float>(Configurations::MOVE_CELL_SIZE);
        hasMoved = hasMoved || direction != Vec3();
        co_await Delay(200ms);
        if (isStillHeld()) seat->UpdateDataPosition();
    }
    if (hasMoved) CountMove();
}

Vec3 PuzzlePlayer::TakeFreeStep(Vec2i& move) const {
    for (const Vec2i& step : {Vec2i(glm::sign(move.x), 0), Vec2i(0, glm::sign(move.y))}) {
        const Vec3 direction(step.x, 0, step.y);
        if (step == Vec2i() || _selectingSeat->CheckBlockingCollider(direction, kAutoProbeLength)) continue;
        move -= step;
        return direction;
    }
    return {};
}

}  // namespace Corvane::Quarrow::Scripts
