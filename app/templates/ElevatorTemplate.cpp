#include "app/templates/ElevatorTemplate.h"

#include "app/art/ElevatorLook.h"
#include "app/templates/Colliders.h"
#include "game/gameplay/settlers/Elevator.h"

namespace app {
namespace {

using physics::Shape;

/// A mouth reaches into the neighbouring cell, and is too narrow to touch a seat that rests on a diagonal one.
constexpr float kMouthReach = 1.5f;
constexpr float kMouthHalfWidth = 0.4f;

void Assemble(SceneObject& root, std::vector<Shape> mouths, const art::ElevatorLook& look) {
    AddTrigger(root, std::move(mouths));
    AddSolid(root, "Blocker", {Shape::Box({}, Vec2(kHalfCell))});
    auto& elevator = root.AddComponent<Elevator>();
    elevator.settlerCountText = look.countText;
    elevator.currentSpawnPos = look.currentSpawnPos;
    elevator.nextSpawnPos = look.nextSpawnPos;
}

}  // namespace

void BuildElevator(SceneObject& root) {
    constexpr float kHalfDepth = (kMouthReach - kHalfCell) / 2;
    Assemble(root, {Shape::Box({0, kHalfCell + kHalfDepth}, {kMouthHalfWidth, kHalfDepth})},
             art::AddElevatorLook(root));
}

void BuildTube(SceneObject& root) {
    Assemble(root, {Shape::Box({}, {kMouthReach, kMouthHalfWidth}), Shape::Box({}, {kMouthHalfWidth, kMouthReach})},
             art::AddTubeLook(root));
}

}  // namespace app
