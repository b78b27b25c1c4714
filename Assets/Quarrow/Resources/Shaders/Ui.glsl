// Pictures, glyphs and plain colour in one batch. A picture passes through the ramp unchanged; for a glyph, the ramp
// turns distance into coverage; for plain colour it gives 1 whatever the texture holds. Everything is premultiplied.
// One draw for all of them is cheaper on a software rasteriser than sparing it the texture on large plain areas.

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 uvAndRamp;
layout(location = 2) in vec4 color;

uniform mat4 _ViewProjection;

out vec2 uv;
out vec4 tint;
flat out vec2 ramp;

void main() {
    uv = uvAndRamp.xy;
    ramp = uvAndRamp.zw;
    tint = color;
    gl_Position = _ViewProjection * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 uv;
in vec4 tint;
flat in vec2 ramp;

uniform sampler2D _Picture;

out vec4 result;

void main() {
    result = tint * clamp(texture(_Picture, uv) * ramp.x + ramp.y, 0.0, 1.0);
}
#endif
