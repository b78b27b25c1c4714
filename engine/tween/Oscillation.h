#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine::tween {

/// An offset that swings and dies away: zero at progress 0 and at progress 1.
class Oscillation {
public:
    /// Out to `punch` and back past the start, `vibrato` swings a second. `elasticity` (0 .. 1) is how far it goes
    /// past.
    static Oscillation Punch(Vec3 punch, float seconds, int vibrato, float elasticity);

    /// Random swings of up to `strength` along each axis, `vibrato` a second.
    static Oscillation Shake(Vec3 strength, float seconds, int vibrato);

    Vec3 At(float progress) const;

private:
    template <class Swing>
    Oscillation(float seconds, int vibrato, Swing swing);

    std::vector<Vec3> _turningPoints;
};

}  // namespace engine::tween
