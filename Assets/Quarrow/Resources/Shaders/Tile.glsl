// One cell of the floor: a rounded, softly bevelled tile in its joint. "_Interactive" lights it up under a held seat.

#ifdef VERTEX
#include "Board.glsl"

layout(location = 9) in vec4 _Color;
layout(location = 10) in vec4 _JointColor;
layout(location = 11) in float _Interactive;

out vec2 place;
flat out vec3 face;
flat out vec3 joint;

const vec3 kGlow = vec3(1.0, 0.98, 0.82);

void main() {
    vec2 cell = floor(ToWorld(vec3(0.0)).xz / 2.0 + 0.25);
    vec3 checker = mix(_Color.rgb, _JointColor.rgb, 0.2 * mod(cell.x + cell.y, 2.0));
    face = mix(checker, kGlow, _Interactive * 0.9) * MapLight();
    joint = mix(_JointColor.rgb, kGlow, _Interactive * 0.6) * MapLight();
    place = position.xz;
    gl_Position = _ViewProjection * vec4(ToWorld(position), 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 place;
flat in vec3 face;
flat in vec3 joint;
out vec4 result;

const float kHalfSize = 0.955;
const float kCorner = 0.22;
const float kBevel = 0.09;

void main() {
    vec2 beyond = max(abs(place) - (kHalfSize - kCorner), 0.0);
    float inside = kCorner - length(beyond);
    float bevel = clamp(1.0 - inside / kBevel, 0.0, 1.0) * dot(beyond * sign(place), vec2(-0.16, 0.36));
    result = vec4(mix(joint, face + bevel, clamp(inside / fwidth(place.x) + 0.5, 0.0, 1.0)), 1.0);
}
#endif
