// The one light of the game: soft, from the upper left of the picture. Normals are in view space, with z toward the eye.

const vec3 kLight = vec3(-0.42, 0.52, 0.744);
const vec3 kGlint = vec3(-0.44, 0.58, 0.685);

// Shade deepens a colour and cools it, rather than greying it.
vec3 Lit(vec3 albedo, vec3 facing) {
    vec3 shade = albedo * (albedo * 0.3 + vec3(0.3, 0.3, 0.44));
    float light = dot(facing, kLight);
    return mix(shade, albedo, smoothstep(-0.15, 0.85, light)) + max(light - 0.8, 0.0) * 0.45;
}

float Glint(vec3 facing) {
    return smoothstep(0.93, 0.995, dot(facing, kGlint));
}
