// A piece of the artists' level preview. White vertices take the main colour and black ones the shadow colour.
#ifdef VERTEX
#include "Instance.glsl"
uniform vec4 _Color;
uniform vec4 _ShadowColor;
uniform float _BrickHeight;
out vec3 paint;
out vec3 facing;

void main() {
    paint = mix(_ShadowColor.rgb, _Color.rgb, color.r) * tint.rgb;
    facing = WorldNormal();
    gl_Position = _ViewProjection * vec4(ToWorld(position * vec3(1.0, max(_BrickHeight, 1.0), 1.0)), 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 paint;
in vec3 facing;
out vec4 result;

void main() {
    vec3 normal = normalize(facing);
    result = vec4(paint * (0.68 + 0.32 * normal.y - 0.1 * normal.x), 1.0);
}
#endif
