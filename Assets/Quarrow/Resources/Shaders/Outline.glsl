// Pass 0 draws an object into a mask. Pass 1 covers the picture and draws a line "_OutlineWidth" pixels wide round the
// mask, looking for it in four directions for each step of "_Performance".

#if PASS == 0

#ifdef VERTEX
#include "Instance.glsl"

void main() {
    gl_Position = _ViewProjection * vec4(ToWorld(position), 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 result;

void main() {
    result = vec4(1.0);
}
#endif

#else

#ifdef VERTEX
out vec2 place;

void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _BufferTexture;
uniform vec2 _ViewSize;
uniform vec4 _Color;
uniform float _OutlineWidth;
uniform float _Fade;
uniform int _Performance;

in vec2 place;
out vec4 result;

void main() {
    int directions = 4 * _Performance;
    float near = 0.0;
    for (int index = 0; index < directions; ++index) {
        float angle = 6.2831853 * (float(index) + 0.5) / float(directions);
        near = max(near, textureLod(_BufferTexture, place + vec2(cos(angle), sin(angle)) * _OutlineWidth / _ViewSize, 0.0).r);
    }
    result = vec4(_Color.rgb, _Color.a * _Fade * near * (1.0 - textureLod(_BufferTexture, place, 0.0).r));
}
#endif

#endif
