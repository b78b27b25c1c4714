/*
 * Sets the size, place and gloom of a settler's figure after the frame's updates, from the
 * settler's own position and its parent's queue.
 */
#include "app/art/figure/SettlerStaging.h"

#include "engine/core/Time.h"

namespace app::art {
namespace {

constexpr float kFrontSize = 0.76f;
constexpr float kNextSize = 0.52f;
constexpr float kResizePerSecond = 2;

/// How far a settler has fallen when nothing is left to see of it.
constexpr float kVanishingDepth = 11;
constexpr float kShrinkPerUnit = 0.3f;

}  // namespace

// A settler at `front` gets 0.76, one halfway to `next` 0.64, and one at `next` or beyond 0.52.
// The two must stand apart, as their distance is the divisor.
float CrampedQueue::SizeAt(Vec3 position) const {
    const float back = glm::distance(position, front->Position()) / glm::distance(next->Position(), front->Position());
    return glm::mix(kFrontSize, kNextSize, std::min(back, 1.0f));
}

void SettlerStaging::LateUpdate() {
    const float wanted = WantedSize();
    const float step = kResizePerSecond * Time::Delta();
    // The first frame takes the wanted size at once; later changes are gradual.
    _size = _size ? std::clamp(wanted, *_size - step, *_size + step) : wanted;

    const float depth = std::max(-settler->Position().y, 0.0f);
    const float gloom = std::min(depth / kVanishingDepth, 1.0f);
    // At a depth of 5.5 the gloom is 0.5, which leaves 0.75 / 2.65 = 0.28 of the size.
    const Vec3 scale(*_size * (1 - gloom * gloom) / (1 + depth * kShrinkPerUnit));
    if (scale == Object().LocalScale()) return;

    Object().SetLocalScale(scale);
    Object().SetPosition(settler->Position() + kUp * depth);
    skin->overrides.SetFloat("_Gloom", std::sqrt(gloom));
}

float SettlerStaging::WantedSize() {
    if (const Ref<SceneObject> holder = settler->Parent(); holder != _holder) {
        _holder = holder;
        _queue = holder ? holder->GetComponent<CrampedQueue>() : nullptr;
    }
    return _queue ? _queue->SizeAt(settler->Position()) : 1;
}

}  // namespace app::art
