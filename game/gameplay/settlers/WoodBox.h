#pragma once

#include "engine/physics/Collider.h"
#include "game/gameplay/level/LevelData.h"

namespace engine::ui {
class Text;
}

namespace Corvane::Quarrow::Scripts {

/// A crate that counts the hammer carriers left on the board and flies away with the last one.
class WoodBox final : public Component {
public:
    WoodBoxData woodBoxData;
    Ref<ui::Text> countLeftText;
    Ref<physics::Collider> meshCollider;

    void SetCountText(int count);
    void DestroyBox();
    /// Writes where the box now stands into its record.
    void GrabBoxData();

    void Fields(FieldTable& table) override;

private:
    void Awake() override;

    bool _isDestroying = false;
};

}  // namespace Corvane::Quarrow::Scripts
