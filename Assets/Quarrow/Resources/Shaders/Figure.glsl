// The body of a settler, a character or a hand. Variant 1 wears the face and variant 2 the colour's emblem.

#ifdef VERTEX
#include "Ball.glsl"

layout(location = 9) in vec4 _Color;
layout(location = 10) in float _Emblem;
layout(location = 11) in float _Face;
layout(location = 12) in float _Gloom;  // 1 deep in a pit

uniform vec2 _ViewSize;

// A point of the surface lies some way back along the ray from the nearest point, and so does all that follows from it.
out vec3 nearest;
out vec3 nearestFacing;
out float nearestDepth;
flat out vec4 rayAndDepth;
flat out vec4 rayFacingAndDetail;
flat out vec4 albedoAndBrightness;
flat out vec4 decalPlace;  // the picture's centre on the sheet, its height on the ball, and its scale
flat out vec3 ink;

const float kFirstFace = 12.0;
const float kDecalPixels = 128.0;  // of a picture on the sheet

float DepthAt(vec3 world) {
    vec4 clip = _ViewProjection * vec4(world, 1.0);
    return clip.z / clip.w * 0.5 + 0.5;
}

void main() {
    BallQuad quad = TraceBall(0.0);
    gl_Position = _ViewProjection * vec4(quad.corner, 1.0);
    nearest = quad.nearest;
    nearestDepth = DepthAt(ToWorld(quad.nearest));
    rayAndDepth = vec4(quad.ray, DepthAt(ToWorld(quad.ray)) - DepthAt(ToWorld(vec3(0.0))));

    mat3 toFacing = ScaledToLocal();
    toFacing /= length(toFacing[0]);
    nearestFacing = ToView(quad.nearest * toFacing);

    vec3 albedo = _Color.rgb * tint.rgb;
    albedoAndBrightness = vec4(albedo, Brightness(_CharacterDark) * (1.0 - 0.85 * _Gloom));

    bool isFace = variant == 1.0;
    decalPlace = isFace ? vec4(DecalCenter(kFirstFace + _Face), 0.0, 1.1) : vec4(DecalCenter(_Emblem), -0.1, 1.8);
    if (variant == 0.0) decalPlace = vec4(0.0);
    ink = isFace ? vec3(1.0) : InkOn(albedo);

    float pixels = length((_ViewProjection * vec4(_CameraUp, 0.0)).xy) / gl_Position.w * _ViewSize.y * length(toWorldX.xyz);
    rayFacingAndDetail = vec4(ToView(quad.ray * toFacing), log2(kDecalPixels * max(decalPlace.w, 1.0) / pixels) - 0.2);
}
#endif

#ifdef FRAGMENT
#include "Lighting.glsl"

uniform sampler2D _Decals;

in vec3 nearest;
in vec3 nearestFacing;
in float nearestDepth;
flat in vec4 rayAndDepth;
flat in vec4 rayFacingAndDetail;
flat in vec4 albedoAndBrightness;
flat in vec4 decalPlace;
flat in vec3 ink;
out vec4 result;

void main() {
    float radius = length(nearest);
    float pixelsInside = (1.0 - radius) / length(vec2(dFdx(radius), dFdy(radius)) + 1e-6);
    if (pixelsInside <= -0.5) discard;

    float back = sqrt(max(1.0 - radius * radius, 0.0));
    vec3 point = nearest - rayAndDepth.xyz * back;
    vec3 facing = normalize(nearestFacing - rayFacingAndDetail.xyz * back);
    gl_FragDepth = nearestDepth - rayAndDepth.w * back;

    vec3 albedo = albedoAndBrightness.rgb;
    vec3 lit = Lit(albedo, facing);
    lit += albedo * smoothstep(0.55, 0.95, dot(facing.xy, vec2(0.5, -0.86))) * 0.16;  // light thrown back by the floor
    lit += Glint(facing) * 0.5;

    vec2 onDecal = clamp(vec2(-point.x, decalPlace.z - point.y) * decalPlace.w, -0.97, 0.97);
    vec4 decal = textureLod(_Decals, decalPlace.xy + onDecal * 0.125, rayFacingAndDetail.w) * step(0.0, point.z);
    lit = lit * (1.0 - decal.a) + decal.rgb * ink;

    vec3 edge = albedo * (albedo * 0.2 + vec3(0.22, 0.2, 0.3));
    lit = mix(edge, lit, 0.1 + 0.9 * clamp(pixelsInside - 0.55, 0.0, 1.0));
    result = vec4(lit * albedoAndBrightness.a, min(pixelsInside + 0.5, 1.0));
}
#endif
