// The wall round the board. A vertex's alpha runs from the colour of its side, at 0, to that of its top.

#ifdef VERTEX
#include "Board.glsl"

layout(location = 9) in vec4 _Color;
layout(location = 10) in vec4 _SideColor;

out vec3 facing;
out vec3 albedo;
flat out vec3 light;

// The camera looks almost straight down, so what is under the floor leans toward it to show the tray's thickness.
const float kLean = 0.55;

void main() {
    vec3 world = ToWorld(position);
    world.z += min(world.y, 0.0) * kLean;
    facing = ToView(WorldNormal());
    albedo = color.rgb * mix(_SideColor.rgb, _Color.rgb, color.a);
    light = MapLight();
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
#include "Lighting.glsl"

in vec3 facing;
in vec3 albedo;
flat in vec3 light;
out vec4 result;

void main() {
    vec3 unit = normalize(facing);
    result = vec4((mix(albedo, Lit(albedo, unit), 0.55) + Glint(unit) * 0.2) * light, 1.0);
}
#endif
