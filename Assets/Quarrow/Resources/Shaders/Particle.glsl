// Variant 0 is a puff, 1 a sparkle, 2 a shard and 3 a ring.

#ifdef VERTEX
#include "Instance.glsl"

out vec2 place;
flat out vec4 paint;
flat out int shape;

void main() {
    place = position.xz;
    paint = tint;
    shape = int(variant);
    gl_Position = _ViewProjection * vec4(ToWorld(position * 0.5), 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 place;
flat in vec4 paint;
flat in int shape;
out vec4 result;

void main() {
    vec2 side = abs(place);
    float inside = 1.0 - length(place);
    float shade = smoothstep(0.75, 1.05, length(place + vec2(0.2, -0.25)));
    if (shape == 1) {
        inside = length(1.0 - side) - 1.03;
        shade = 0.0;
    } else if (shape == 2) {
        inside = 0.55 - side.x - side.y * 0.6;
        shade = step(0.0, place.x) * 1.5;
    } else if (shape == 3) {
        inside = 0.05 - abs(inside - 0.07);
        shade = 0.0;
    }
    float cover = clamp(inside / length(fwidth(place)) + 0.3, 0.0, 1.0);
    result = vec4(paint.rgb * (1.0 - shade * vec3(0.16, 0.14, 0.04)), paint.a * cover);
}
#endif
