// The floor of the artists' level preview: a unit square grown to the board's size, chequered, open at its obstacles
// and shaded under its holes.
#ifdef VERTEX
#include "Instance.glsl"
uniform float _width;
uniform float _height;
out vec2 gridPosition;

void main() {
    gridPosition = (position.xz + 0.5) * vec2(_width, _height) - 1.0;
    gl_Position = _ViewProjection * vec4(ToWorld(position * vec3(_width, 1.0, _height)), 1.0);
}
#endif

#ifdef FRAGMENT
const int kLongestList = 108;
uniform vec4 _Color;
uniform vec4 _ShadowColor;
uniform vec4 _obstacles[kLongestList];
uniform float _obstaclesCount;
uniform vec4 _holes[kLongestList];
uniform float _holesCount;
in vec2 gridPosition;
out vec4 result;

void main() {
    vec2 cell = 2.0 * floor(gridPosition / 2.0 + 0.5);
    for (int i = 0; i < min(int(_obstaclesCount), kLongestList); ++i) {
        if (_obstacles[i].xy == cell) discard;
    }
    float shade = 0.35 * mod((cell.x + cell.y) / 2.0, 2.0);
    for (int i = 0; i < min(int(_holesCount), kLongestList); ++i) {
        if (_holes[i].xy == cell) shade = 1.0;
    }
    result = vec4(mix(_Color.rgb, _ShadowColor.rgb, shade), 1.0);
}
#endif
