/*
 * Makes a crate whose look and single box collider both follow from its size in cells; two by one
 * cells give one wide box.
 */
#include "app/templates/WoodBoxTemplate.h"

#include "app/art/WoodBoxLook.h"
#include "app/templates/Colliders.h"
#include "game/gameplay/settlers/WoodBox.h"

namespace app {

void BuildWoodBox(SceneObject& root, Vec2i cells) {
    auto& box = root.AddComponent<WoodBox>();
    box.countLeftText = art::AddWoodBoxLook(root, cells);
    box.meshCollider = root.AddComponent<physics::Collider>(
        std::vector{physics::Shape::Box({}, Vec2(cells) * kHalfCell)}, kPieceHeight);
}

}  // namespace app
