#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Oscillation.h"
#include "engine/tween/Tween.h"

/// Tweens of an object's pose. The object is their target, so `Kill(object)` stops them.
namespace engine::tween {

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);
Tween MoveX(Ref<SceneObject> object, float to, float seconds);
Tween MoveY(Ref<SceneObject> object, float to, float seconds);
Tween MoveZ(Ref<SceneObject> object, float to, float seconds);

Tween LocalMove(Ref<SceneObject> object, Vec3 to, float seconds);
Tween LocalMoveX(Ref<SceneObject> object, float to, float seconds);
Tween LocalMoveY(Ref<SceneObject> object, float to, float seconds);
Tween LocalMoveZ(Ref<SceneObject> object, float to, float seconds);

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);
Tween Scale(Ref<SceneObject> object, float to, float seconds);
Tween ScaleX(Ref<SceneObject> object, float to, float seconds);
Tween ScaleY(Ref<SceneObject> object, float to, float seconds);
Tween ScaleZ(Ref<SceneObject> object, float to, float seconds);

/// `Shortest` takes the short way round; `Literal` runs each Euler angle to its number, so 360 more is a full turn.
enum class Turn { Shortest, Literal };
Tween Rotate(Ref<SceneObject> object, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<SceneObject> object, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);

/// Moves in `jumps` arcs, each `power` high. Linear unless an ease is set.
Tween Jump(Ref<SceneObject> object, Vec3 to, float power, int jumps, float seconds);
Tween LocalJump(Ref<SceneObject> object, Vec3 to, float power, int jumps, float seconds);

/// Punches and shakes act on the local pose and end where they began. See `Oscillation`.
Tween PunchPosition(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Ref<SceneObject> object, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeScale(Ref<SceneObject> object, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, int vibrato = 10);

}  // namespace engine::tween
