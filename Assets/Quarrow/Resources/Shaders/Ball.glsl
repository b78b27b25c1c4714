// What the shaders of figures share. A figure is made of unit balls, each stretched by its instance's matrix and traced
// exactly on one quad, so that it is round at any size for two triangles.

#include "Board.glsl"

struct BallQuad {
    vec3 corner;   // this vertex, in the world
    vec3 sight;    // from the eye toward the ball
    vec3 nearest;  // in the ball's space: where the ray through this vertex passes its centre
    vec3 ray;      // in the ball's space: the direction of that ray
};

// `margin` is in world units, added all round the ball.
BallQuad TraceBall(float margin) {
    vec3 center = ToWorld(vec3(0.0));
    vec3 sight = normalize(center - _CameraPosition);
    vec3 right = normalize(cross(_CameraUp, sight));
    vec3 up = cross(sight, right);

    mat3 axes = transpose(mat3(toWorldX.xyz, toWorldY.xyz, toWorldZ.xyz));
    for (int axis = 0; axis < 3; ++axis) axes[axis] += normalize(axes[axis]) * margin;
    vec3 offset = (right * position.x * length(right * axes) + up * position.z * length(up * axes)) * 1.04;

    mat3 toBall = inverse(axes);
    vec3 ray = normalize(toBall * sight);
    vec3 start = toBall * offset;
    return BallQuad(center + offset, sight, start - ray * dot(start, ray), ray);
}
