/*
 * Builds each pose tween from a property, which is a getter and setter pair, and a path that turns
 * the start value and a progress into a new value. The public functions pick the property and a
 * helper for straight lines, single axes, turns, arcs or swings, and these all end in `Along`. It
 * hands the path to `Animate` with the object as target, and the caller can chain further settings
 * on the handle.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine::tween {
namespace {

struct Property {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property kAngles{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles};
constexpr Property kLocalAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};

/// Sets the property to `path(value at the start, progress)`.
template <class Path>
Tween Along(Ref<SceneObject> object, Property property, float seconds, const Path& path) {
    return Animate(object, seconds, [=]() -> Apply {
        // Read when the tween begins and not at the call, so a delayed or sequenced tween sets off
        // from where the object is by then. Later loops reuse this value.
        const Vec3 start = (*object.*property.get)();
        // Dereferencing the object relies on it being the tween's target: a timeline applies
        // nothing once its target is gone.
        return [=](float progress) { (*object.*property.set)(path(start, progress)); };
    });
}

Tween Straight(Ref<SceneObject> object, Property property, Vec3 to, float seconds) {
    return Along(object, property, seconds, [to](Vec3 start, float progress) { return glm::mix(start, to, progress); });
}

/// Leaves the other two axes to whatever else moves them.
Tween OneAxis(Ref<SceneObject> object, Property property, int axis, float to, float seconds) {
    return Along(object, property, seconds, [=](Vec3 start, float progress) {
        // Read afresh at each step, so that `MoveX` and `MoveY` can run together on one object.
        // With x going from 2 to 6, a progress of 0.25 sets x to 3 and writes y and z back as they
        // are now.
        Vec3 value = (*object.*property.get)();
        value[axis] = glm::mix(start[axis], to, progress);
        return value;
    });
}

Tween Turning(Ref<SceneObject> object, Property property, Vec3 to, float seconds, Turn turn) {
    // From 0 to 270 about one axis, the literal way turns through all 270 degrees, while the slerp
    // below turns 90 the opposite way. From 0 to 360 the slerp stays put, as both ends are the
    // same orientation.
    if (turn == Turn::Literal) return Straight(object, property, to, seconds);
    return Along(object, property, seconds, [to](Vec3 start, float progress) {
        return ToEuler(glm::slerp(FromEuler(start), FromEuler(to), progress));
    });
}

Tween Arcs(Ref<SceneObject> object, Property property, Vec3 to, float power, int jumps, float seconds) {
    const auto path = [=](Vec3 start, float progress) {
        // The clamp keeps an overshooting ease from starting another arc, and the fraction is 0 at
        // progress 1, so the object lands on `to`. With 2 jumps, progress 0.25 gives 0.5, the top
        // of the first arc, where 4 * 0.5 * 0.5 makes the height exactly `power`.
        const float inArc = glm::fract(std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(std::max(jumps, 1)));
        return glm::mix(start, to, progress) + kUp * (4 * power * inArc * (1 - inArc));
    };
    // Replaces the out-quad default, which would make the first arcs quicker than the last. An
    // ease chained by the caller still wins.
    return Along(object, property, seconds, path).Ease(Ease::Linear);
}

Tween Swing(Ref<SceneObject> object, Property property, float seconds, const Oscillation& offset) {
    // The oscillation is copied, as the tween outlives this call. Each step adds to the fixed
    // start and not to the last value, so offsets do not pile up.
    const auto path = [offset](Vec3 start, float progress) { return start + offset.At(progress); };
    return Along(object, property, seconds, path).Ease(Ease::Linear);
}

}  // namespace

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Straight(object, kPosition, to, seconds);
}

Tween MoveX(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, kPosition, 0, to, seconds);
}

Tween MoveY(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, kPosition, 1, to, seconds);
}

Tween MoveZ(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, kPosition, 2, to, seconds);
}

Tween LocalMove(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Straight(object, kLocalPosition, to, seconds);
}

Tween LocalMoveX(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, 0, to, seconds);
}

Tween LocalMoveY(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, 1, to, seconds);
}

Tween LocalMoveZ(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, 2, to, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Straight(object, kScale, to, seconds);
}

Tween Scale(Ref<SceneObject> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween ScaleX(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, kScale, 0, to, seconds);
}

Tween ScaleY(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, kScale, 1, to, seconds);
}

Tween ScaleZ(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, kScale, 2, to, seconds);
}

Tween Rotate(Ref<SceneObject> object, Vec3 toDegrees, float seconds, Turn turn) {
    return Turning(object, kAngles, toDegrees, seconds, turn);
}

Tween LocalRotate(Ref<SceneObject> object, Vec3 toDegrees, float seconds, Turn turn) {
    return Turning(object, kLocalAngles, toDegrees, seconds, turn);
}

Tween Jump(Ref<SceneObject> object, Vec3 to, float power, int jumps, float seconds) {
    return Arcs(object, kPosition, to, power, jumps, seconds);
}

Tween LocalJump(Ref<SceneObject> object, Vec3 to, float power, int jumps, float seconds) {
    return Arcs(object, kLocalPosition, to, power, jumps, seconds);
}

Tween PunchPosition(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // The seconds serve twice: as the tween's duration, and to work out how many swings fit into
    // it.
    return Swing(object, kLocalPosition, seconds, Oscillation::Punch(punch, seconds, vibrato, elasticity));
}

Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Swing(object, kScale, seconds, Oscillation::Punch(punch, seconds, vibrato, elasticity));
}

Tween PunchRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return Swing(object, kLocalAngles, seconds, Oscillation::Punch(degrees, seconds, vibrato, elasticity));
}

Tween ShakePosition(Ref<SceneObject> object, Vec3 strength, float seconds, int vibrato) {
    // The random swings are drawn at this call, so a looped shake repeats the same motion.
    return Swing(object, kLocalPosition, seconds, Oscillation::Shake(strength, seconds, vibrato));
}

Tween ShakeScale(Ref<SceneObject> object, Vec3 strength, float seconds, int vibrato) {
    return Swing(object, kScale, seconds, Oscillation::Shake(strength, seconds, vibrato));
}

Tween ShakeRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, int vibrato) {
    return Swing(object, kLocalAngles, seconds, Oscillation::Shake(degrees, seconds, vibrato));
}

}  // namespace engine::tween
