#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/board/BoardLayers.h"

namespace app {

/// Everything on the board stands this tall to the physics: above the probes of a carried seat, and as high as a
/// seat's rim, which is what a finger aims at.
inline constexpr physics::HeightRange kPieceHeight{0, 0.6f};

/// Half a cell's side.
inline constexpr float kHalfCell = 1;

/// A child object that is solid in these shapes.
inline SceneObject& AddSolid(SceneObject& parent, std::string name, std::vector<physics::Shape> shapes,
                             std::string_view layer = BoardLayers::kDefault) {
    SceneObject& solid = parent.AddChild(std::move(name));
    solid.SetLayer(Layers::Index(layer));
    solid.AddComponent<physics::Collider>(std::move(shapes), kPieceHeight);
    return solid;
}

inline void AddTrigger(SceneObject& object, std::vector<physics::Shape> shapes) {
    object.AddComponent<physics::Collider>(std::move(shapes), kPieceHeight).SetTrigger(true);
}

}  // namespace app
