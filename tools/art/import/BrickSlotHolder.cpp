/*
 * Finds a brick's neighbours by casting rays from its colliders. A scan writes to the slots of the
 * bricks it meets but not to its own, so the caller has to add the returned neighbours there.
 */
#include "tools/art/import/BrickSlotHolder.h"

#include "engine/core/Strings.h"
#include "engine/physics/Physics.h"

namespace Quarrow::Quarrow_Art::Scripts {
namespace {

/// Rays start in the middle of the brick's lowest layer.
constexpr float kRayHeight = 0.5f;

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

bool BrickSlotHolder::IsSubBrick() const {
    return strings::Contains(slot.shapeID, kSubBrickMark);
}

void BrickSlotHolder::SetName() const {
    Object().SetName(std::to_string(slot.slotID));
}

std::vector<Ref<BrickSlotHolder>> BrickSlotHolder::ScanBrick(Vec3 direction, float maxDistance) const {
    const float reach = maxDistance >= 0 ? maxDistance : static_cast<float>(slot.height);
    // Bricks may have been placed just before, and the rays must meet them where they now stand.
    physics::SyncTransforms();

    std::vector<Ref<BrickSlotHolder>> neighbours;
    for (const Ref<physics::Collider> collider : Object().GetComponentsInChildren<physics::Collider>()) {
        const auto hit = physics::Raycast({collider->Object().Position() + kUp * kRayHeight, direction}, reach);
        if (!hit) continue;
        const Ref<BrickSlotHolder> other = hit->collider->Object().GetComponentInParent<BrickSlotHolder>();
        // A ray ends at its first hit, so a decoration or the brick itself hides whatever lies
        // behind it.
        if (!other || other.Get() == this || other->IsSubBrick()) continue;
        AddOnce(neighbours, other);
        // Several colliders of this brick can meet the same neighbour, which should note the slot
        // once.
        AddOnce(other->slot.connections, slot.slotID);
    }
    return neighbours;
}

}  // namespace Quarrow::Quarrow_Art::Scripts
