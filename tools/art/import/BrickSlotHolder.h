#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "tools/art/import/StageData.h"

namespace Quarrow::Quarrow_Art::Scripts {

/// What a brick's name holds when it is a main brick, and when it is a decoration that nothing rests on.
inline constexpr std::string_view kMainBrickMark = "BrickType";
inline constexpr std::string_view kSubBrickMark = "BrickSubType";

/// Keeps a brick's slot on the brick, so that its neighbours can find it by ray casts.
class BrickSlotHolder final : public Component {
public:
    BrickFormationSlot slot;

    bool IsSubBrick() const;

    /// Names the object after the slot's id.
    void SetName() const;

    /// The main bricks that a ray from each of this brick's colliders meets first; each of them also notes this slot
    /// among its connections. A negative distance stands for the slot's height.
    std::vector<Ref<BrickSlotHolder>> ScanBrick(Vec3 direction, float maxDistance) const;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, slot); }
};

}  // namespace Quarrow::Quarrow_Art::Scripts
