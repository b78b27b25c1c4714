// A soft shadow on the floor, or under the tray. Variant 0 takes its shape from the vertices' alpha, 1 is round, and
// 2 is a cell's square, whose edges add up to a seamless shadow with those of its neighbours.

#ifdef VERTEX
#include "Instance.glsl"

out vec3 placeAndStrength;
flat out float shape;

const float kJustAboveTheFloor = 0.015;
const vec2 kAwayFromTheLight = vec2(0.05, -0.13);
const vec2 kUnderTheTray = vec2(0.12, -0.75);

void main() {
    vec3 world = ToWorld(position);
    if (variant > 0.5) {
        world.xz += kAwayFromTheLight;
        world.y = min(world.y, kJustAboveTheFloor);
    } else if (world.y < 0.0) {
        world.xz += kUnderTheTray;
    }
    placeAndStrength = vec3(position.xz, color.a * tint.a);
    shape = variant;
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 placeAndStrength;
flat in float shape;
out vec4 result;

void main() {
    vec2 place = placeAndStrength.xy;
    vec2 square = clamp((1.0 - abs(place)) * 2.9, 0.0, 1.0);
    float cover = shape > 1.5 ? square.x * square.y : 1.0 - shape * smoothstep(0.3, 1.0, dot(place, place));
    result = vec4(0.07, 0.06, 0.27, cover * placeAndStrength.z);
}
#endif
