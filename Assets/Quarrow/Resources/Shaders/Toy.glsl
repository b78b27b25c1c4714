// Glossy plastic: seats and every prop. A vertex's alpha says how much of the material's colour it takes.
// Variants 1 and 2 are discs that show the colour's emblem, on a rim and in a pit.

#ifdef VERTEX
#include "Board.glsl"

layout(location = 9) in vec4 _Color;
layout(location = 10) in vec3 _Darkening;  // how far it follows the map's, the seats' and the settlers' darkness
layout(location = 11) in float _Emblem;

out vec3 facing;
out vec3 albedo;
out vec2 decal;
flat out vec4 inkAndBrightness;

// Whatever sinks away stays just under the tiles, where it cannot be seen past the edge of the board.
const float kLowest = -0.08;

void main() {
    vec3 world = ToWorld(position);
    facing = ToView(WorldNormal());
    albedo = color.rgb * tint.rgb * mix(vec3(1.0), _Color.rgb, color.a * tint.a);

    // An emblem stands upright whichever way its seat is turned.
    vec2 across = (world - ToWorld(vec3(0.0))).xz / length(toWorldX.xyz);
    decal = variant > 0.5 ? DecalCenter(_Emblem) + across * vec2(0.115, -0.115) : vec2(0.0);
    float darkness = dot(_Darkening, vec3(_MapDark, _HolesDark, _CharacterDark));
    inkAndBrightness = vec4(variant > 1.5 ? _Color.rgb * 0.42 : InkOn(_Color.rgb), Brightness(darkness));

    gl_Position = _ViewProjection * vec4(world.x, max(world.y, kLowest), world.z, 1.0);
}
#endif

#ifdef FRAGMENT
#include "Lighting.glsl"

uniform sampler2D _Decals;

in vec3 facing;
in vec3 albedo;
in vec2 decal;
flat in vec4 inkAndBrightness;
out vec4 result;

void main() {
    vec3 unit = normalize(facing);
    vec3 paint = mix(albedo, inkAndBrightness.rgb, texture(_Decals, decal).a);

    // The inside of a pit is in shadow, so dark paint takes little light.
    float exposure = min(max(albedo.r, max(albedo.g, albedo.b)) * 1.3, 1.0);
    vec3 lit = mix(paint, Lit(paint, unit) + Glint(unit) * 0.42, exposure);
    result = vec4(lit * inkAndBrightness.a, 1.0);
}
#endif
