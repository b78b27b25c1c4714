/*
 * Carries a seat from pick-up to drop. OnSelect frees the rigidbody and swaps the colliders,
 * SetVelocity moves the seat while CheckBlockingCollider looks ahead, and OnDeselect makes the
 * body kinematic again and glides the seat to its cell. A paired seat moves as one with its
 * partner, so the outline, the covered cells and the probes take in both halves.
 */
#include "game/gameplay/seats/Seat.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/board/BoardLayers.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/session/ISoundPlayer.h"
#include "game/gameplay/settlers/Settler.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kHalfCell = 1;
/// Keeps a point on the seam between two cells from falling under neither.
constexpr float kSeamOverlap = 0.01f;
constexpr float kProbeHeight = 0.45f;
constexpr float kProbeRadius = 0.1f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kModelReturnSeconds = 0.3f;
constexpr float kDropHapticDelay = 0.25f;

std::optional<physics::Hit> Probe(Ray ray, float reach) {
    // The sphere is tried only when the thin ray misses, and so catches edges that the ray slips
    // past.
    const std::optional<physics::Hit> hit = physics::Raycast(ray, reach);
    return hit ? hit : physics::SphereCast(ray, kProbeRadius, reach);
}

}  // namespace

bool Seat::CanBeSelected() {
    return !_isClosing && std::ranges::all_of(_seatMechanics, &SeatMechanic::CanBeSelected);
}

void Seat::OnSelect(bool isFreemove) {
    // A glide left over from the last drop would pull against the hand.
    _snapTween.Kill();
    _rb->SetKinematic(false);
    _rb->SetInterpolated(true);
    staticCollider->SetActive(false);
    // In free movement both colliders are off.
    draggingCollider->SetActive(!isFreemove);
    _isDragging = true;
    SetOutlineActive(true);
    if (const Ref<Seat> partner = ConnectedSeat()) partner->SetOutlineActive(true);

    PlaySound("seat_pickup", Object().Position(), {.pitch = sfxPitch});
    for (const auto& mechanic : _seatMechanics) mechanic->OnSelected();
}

void Seat::OnDeselect() {
    SetOutlineActive(false);
    _isDragging = isCollided = false;
    // The body turns kinematic before the glide, which moves the object directly and must not
    // compete with the physics.
    TurnOffKinematic();
    SnapToGrid();
    if (const Ref<Seat> partner = ConnectedSeat()) {
        partner->UpdateDataPosition();
        partner->SetOutlineActive(false);
    }

    // A tween still running on the model would overwrite the scale set next.
    tween::Kill(seatModel);
    seatModel->SetLocalScale(1);
    tween::LocalMove(seatModel, {}, kModelReturnSeconds);
    for (const auto& mechanic : _seatMechanics) mechanic->OnDeselected(false);
    HapticDelayedAsync(platform::HapticType::LightImpact, kDropHapticDelay).BindTo(_use);
}

void Seat::TurnOffKinematic() {
    _rb->SetKinematic(true);
    _rb->SetInterpolated(false);
    staticCollider->SetActive(true);
    draggingCollider->SetActive(false);
    // Here and not in the pair's mechanic, which is gone if the pair split while it was carried.
    draggingCollider->SetLayerRecursively(Layers::Index(BoardLayers::kBrick));
}

void Seat::UpdateDataPosition() {
    // The cell is worked out in the space of the seats' parent, not in world space.
    const Vec3 onBoard = _puzzleBoardProcessor->seatsParent->ToLocal(Object().Position());
    seatData.position = _puzzleBoardProcessor->GetRoundedPositionFromRandomWorldPosition(onBoard);
}

void Seat::SnapToGrid() {
    UpdateDataPosition();
    // The data's y is the board's z: position (3, 5) at local height 0.2 becomes (3, 0.2, 5).
    const Vec3 cell(seatData.position.x, Object().LocalPosition().y, seatData.position.y);
    _snapTween.Kill();
    // The data holds the new cell at once, but the board hears of the placement only when the
    // glide ends.
    _snapTween = tween::LocalMove(Object(), cell, kSnapSeconds).BindTo(_use).OnComplete([this] {
        _puzzleBoardProcessor->SeatPlaced(false);
    });
}

bool Seat::Covers(Vec3 position) const {
    const auto isOver = [position](Ref<SceneObject> block) {
        const Vec3 distance = glm::abs(block->Position() - position);
        // Height is ignored and the test is a square: a block centred at x = 4 covers x from 2.99
        // to 5.01.
        return std::max(distance.x, distance.z) <= kHalfCell + kSeamOverlap;
    };
    const Ref<Seat> partner = ConnectedSeat();
    return std::ranges::any_of(seatSubBlocks, isOver) ||
           (partner && std::ranges::any_of(partner->seatSubBlocks, isOver));
}

void Seat::SetVelocity(Vec3 velocity) {
    // Each mechanic receives what the one before it returned, so their order can change the
    // result.
    for (const auto& mechanic : _seatMechanics) velocity = mechanic->ProcessVelocity(velocity);
    _rb->SetVelocity(velocity);
}

std::optional<Seat::Blocker> Seat::CheckBlockingCollider(Vec3 direction, float distance) const {
    // One height serves all probes, the partner's too: 0.45 above this seat's first block.
    const float height = kProbeHeight + (seatSubBlocks.empty() ? 0 : seatSubBlocks.front()->Position().y);
    std::optional<Blocker> blocker;
    const auto probeFrom = [&](const Seat& seat) {
        for (const Ref<SceneObject> block : seat.seatSubBlocks) {
            const Vec3 cell = block->Position();
            // The ray starts at the block's centre, so half a cell is added to the reach: a
            // distance of 0.5 probes 1.5. The hit distance likewise counts from the centre.
            const std::optional<physics::Hit> hit = Probe({{cell.x, height, cell.z}, direction}, kHalfCell + distance);
            if (!hit || IsIgnoredByProbe(*hit->collider)) continue;
            // An obstacle that is no seat still makes a blocker, whose seat list may stay empty. A
            // seat met by several blocks is listed once for each.
            if (!blocker) blocker.emplace();
            blocker->distance = hit->distance;
            if (const Ref<Seat> other = hit->collider->Object().GetComponentInParent<Seat>()) {
                blocker->seats.push_back(other);
            }
        }
    };
    probeFrom(*this);
    if (const Ref<Seat> partner = ConnectedSeat()) probeFrom(*partner);
    return blocker;
}

bool Seat::IsIgnoredByProbe(const physics::Collider& collider) const {
    const Ref<Seat> partner = ConnectedSeat();
    // A settler is judged by colour alone, because this returns before the test for the seat's own
    // colliders. One that matches either half lets the seat pass.
    if (const Ref<Settler> settler = collider.Object().GetComponentInParent<Settler>()) {
        return settler->GetColor() == GetColor() || (partner && settler->GetColor() == partner->GetColor());
    }
    return collider.Object().IsInside(Object()) || (partner && collider.Object().IsInside(partner->Object()));
}

Task Seat::HapticDelayedAsync(platform::HapticType type, float delay) {
    co_await Delay(delay);
    platform::Haptics::Get().Play(type);
}

}  // namespace Corvane::Quarrow::Scripts
