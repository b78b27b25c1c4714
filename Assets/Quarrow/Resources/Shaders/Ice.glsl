// Clear ice: as frosty as its vertices' alpha says, with streaks of light across its top.

#ifdef VERTEX
#include "Board.glsl"

layout(location = 9) in vec4 _Color;

out vec3 facing;
out vec2 streakAndFrost;
flat out vec4 paint;
flat out float brightness;

void main() {
    vec3 world = ToWorld(position);
    facing = ToView(WorldNormal());
    streakAndFrost = vec2((world.x - world.z) * 0.42, color.a);
    paint = _Color;
    brightness = Brightness(_HolesDark);
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
#include "Lighting.glsl"

in vec3 facing;
in vec2 streakAndFrost;
flat in vec4 paint;
flat in float brightness;
out vec4 result;

float Band(float center, float halfWidth) {
    return 1.0 - smoothstep(halfWidth - 0.012, halfWidth + 0.012, abs(fract(streakAndFrost.x) - center));
}

void main() {
    vec3 unit = normalize(facing);
    float shine = (Band(0.3, 0.075) + Band(0.47, 0.022)) * 0.4 + Glint(unit);
    vec3 lit = mix(Lit(paint.rgb, unit), vec3(1.0), min(shine + 0.12, 1.0));
    result = vec4(lit * brightness, paint.a * streakAndFrost.y + shine * 0.45);
}
#endif
