// What the vertex stages of the board's shaders share.

#include "Instance.glsl"

// While a booster waits for its target, whatever cannot be picked is darkened.
uniform float _MapDark;
uniform float _HolesDark;
uniform float _CharacterDark;

float Brightness(float darkness) {
    return 1.0 - 0.52 * darkness;
}

// The pale tray turns a dusky blue rather than grey.
vec3 MapLight() {
    return mix(vec3(1.0), vec3(0.42, 0.44, 0.64), _MapDark);
}

vec3 ToView(vec3 direction) {
    return vec3(dot(direction, _CameraRight), dot(direction, _CameraUp), dot(direction, cross(_CameraUp, _CameraRight)));
}

// The decal sheet is four pictures by four.
vec2 DecalCenter(float index) {
    return (vec2(mod(index, 4.0), floor(index / 4.0)) + 0.5) / 4.0;
}

// A colour that stands out on the given one.
vec3 InkOn(vec3 ground) {
    return dot(ground, vec3(0.3, 0.6, 0.1)) > 0.66 ? ground * ground * 0.55 : mix(ground, vec3(1.0), 0.82);
}
