/*
 * Moves the content's anchored position within limits that `Range` works out afresh on each call.
 * `BeginDrag` records the grip, `Drag` places the content from it, and `LateUpdate` measures the
 * speed meanwhile. Once the drag has ended, `LateUpdate` calls `Glide` instead, which uses up that
 * speed and pulls the content back inside. `Axes` is 1 or 0 per direction and masks those that do
 * not scroll.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine::ui {
namespace {

// The rates are per second, of exponential decay.
constexpr float kGlideDecay = 2.4f;
constexpr float kBrakeDecay = 28;
constexpr float kSpringRate = 14;
constexpr float kVelocityTracking = 24;

constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.1f;
constexpr float kLongestOverpull = 320;
constexpr float kWheelStep = 160;

Vec2 Clamped(Vec2 position, const Bounds2& range) {
    return glm::clamp(position, range.min, range.max);
}

}  // namespace

float ScrollView::VerticalPosition() const {
    const Bounds2 range = Range();
    // The lowest y shows the top. With a range from 0 to 400, content at 100 gives (400 - 100) /
    // 400 = 0.75. Content that fits has no range and counts as at its top.
    return range.Size().y > 0 ? (range.max.y - content->AnchoredPosition().y) / range.Size().y : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    const Bounds2 range = Range();
    content->SetAnchoredPosition({content->AnchoredPosition().x, range.max.y - range.Size().y * position});
    StopMovement();
}

bool ScrollView::Follows(Vec2 movement) const {
    return std::abs(movement.x) > std::abs(movement.y) ? horizontal : vertical;
}

void ScrollView::BeginDrag(Vec2 canvasPoint) {
    _isDragged = true;
    _lastPosition = content->AnchoredPosition();
    _grip = _lastPosition - InFrame(canvasPoint) * Axes();
    StopMovement();
}

void ScrollView::Drag(Vec2 canvasPoint) {
    // `OnDisable` ends the drag while the pointer may still be moving, so later calls must do
    // nothing.
    if (!_isDragged) return;
    const Vec2 pulled = _grip + InFrame(canvasPoint) * Axes();
    const Vec2 beyond = (pulled - Clamped(pulled, Range())) * Axes();
    // Small pulls past an end move the content about half as far, and a pull of 640 moves it 640 *
    // 320 / 1280 = 160. It nears `kLongestOverpull` but does not reach it.
    const Vec2 yielded = beyond * kLongestOverpull / (glm::abs(beyond) + 2 * kLongestOverpull);
    content->SetAnchoredPosition(pulled - beyond + yielded);
}

void ScrollView::Turn(float wheelNotches) {
    const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(horizontal, 0);
    const Vec2 position = content->AnchoredPosition();
    // The wheel stops at the ends: from y 100 in a range of 0 to 400, one notch aims at -60 and
    // gets 0.
    const Vec2 target = Clamped(position + direction * wheelNotches * kWheelStep, Range());
    content->SetAnchoredPosition(position + (target - position) * Axes());
    StopMovement();
}

void ScrollView::Fields(FieldTable& table) {
    Control::Fields(table);
    ENGINE_FIELDS(table, content, horizontal, vertical);
    table.AddOptional("viewport", viewport);
}

void ScrollView::OnDisable() {
    EndDrag();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (!_isDragged) return Glide(seconds);

    const Vec2 position = content->AnchoredPosition();
    const Vec2 velocity = (position - std::exchange(_lastPosition, position)) / seconds;
    // At 60 frames a second the old speed keeps a weight of exp(-24 / 60), about 0.67. A finger
    // that rests before letting go thus leaves little to glide on.
    _velocity = glm::mix(velocity, _velocity, std::exp(-kVelocityTracking * seconds));
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->AnchoredPosition() + _velocity * seconds;
    const Vec2 beyond = (position - Clamped(position, Range())) * Axes();
    for (int axis = 0; axis < 2; ++axis) {
        _velocity[axis] *= std::exp(-(beyond[axis] == 0 ? kGlideDecay : kBrakeDecay) * seconds);
        if (std::abs(_velocity[axis]) < kRestingSpeed) _velocity[axis] = 0;
        // The share of the overshoot left after this frame: about 0.79 at 60 frames a second, so
        // 10 units become 7.9. Very close to the end it is 0, and the content lands exactly there.
        const float kept = std::abs(beyond[axis]) < kRestingDistance ? 0 : std::exp(-kSpringRate * seconds);
        position[axis] -= beyond[axis] * (1 - kept);
    }
    content->SetAnchoredPosition(position);
}

Bounds2 ScrollView::Range() const {
    const Bounds2 frame = Frame().LocalBounds();
    const Vec2 scale = content->Object().LocalScale();
    const Bounds2 inner{content->LocalBounds().min * scale, content->LocalBounds().max * scale};
    // The offset between local and anchored positions, needed to express a place in the frame as
    // an anchored position.
    const Vec2 anchorPoint = Vec2(content->Object().LocalPosition()) - content->AnchoredPosition();
    const Vec2 atTopLeft = Vec2(frame.min.x - inner.min.x, frame.max.y - inner.max.y) - anchorPoint;
    // Content 1000 high in a frame of 300 travels 700. Smaller content gets 0, so both ends meet
    // at the top left.
    const Vec2 travel = glm::max(inner.Size() - frame.Size(), 0.0f);
    return {atTopLeft - Vec2(travel.x, 0), atTopLeft + Vec2(0, travel.y)};
}

}  // namespace engine::ui
