// Behind the board: the camera's background colour, lighter in the middle and darker toward the corners, with a faint
// pattern of dots. It comes in with "_DarkGlobal".

#ifdef VERTEX
#include "Instance.glsl"

uniform vec2 _ViewSize;

out vec2 place;

void main() {
    place = position.xz * vec2(_ViewSize.x / _ViewSize.y, 1.0);
    gl_Position = vec4(position.xz, 0.9999, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 _Background;
uniform float _DarkGlobal;

in vec2 place;
out vec4 result;

void main() {
    vec2 fromGlow = place - vec2(-0.1, 0.25);
    float glow = 0.15 - 0.24 * min(dot(fromGlow, fromGlow), 1.3);
    vec2 inPattern = fract(vec2(place.x + place.y, place.x - place.y) * 6.0) - 0.5;
    float dots = clamp((0.03 - dot(inPattern, inPattern)) * 160.0, 0.0, 1.0);
    result = vec4(_Background.rgb * (1.0 + (glow + dots * 0.04) * _DarkGlobal), 1.0);
}
#endif
