// What the vertex stage of every mesh shader receives.
//
// Locations 9 to 12 are free for values of the material that may differ within one draw: declare, say,
// `layout(location = 9) in vec4 _Color;`, and each instance gets the value of that name. All others are uniforms.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

layout(location = 4) in vec4 toWorldX;
layout(location = 5) in vec4 toWorldY;
layout(location = 6) in vec4 toWorldZ;
layout(location = 7) in vec4 tint;
layout(location = 8) in float variant;

uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec3 _CameraRight;
uniform vec3 _CameraUp;

vec3 ToWorld(vec3 point) {
    vec4 local = vec4(point, 1.0);
    return vec3(dot(toWorldX, local), dot(toWorldY, local), dot(toWorldZ, local));
}

// The inverse of the instance's rotation and scale, times their determinant.
mat3 ScaledToLocal() {
    return mat3(cross(toWorldY.xyz, toWorldZ.xyz), cross(toWorldZ.xyz, toWorldX.xyz), cross(toWorldX.xyz, toWorldY.xyz));
}

vec3 WorldNormal() {
    return normalize(normal * ScaledToLocal());
}
