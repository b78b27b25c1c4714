// The outline in the artists' level preview: the swollen model, pressed along the line of sight to just above the
// floor, where the model itself covers all but its rim. "_OutlineWidth" is negative, in hundredths of a unit.
#ifdef VERTEX
#include "Instance.glsl"
uniform float _OutlineWidth;
uniform float _BrickHeight;
const float kAboveFloor = 0.02;

void main() {
    vec3 swollen = ToWorld(position * vec3(1.0, max(_BrickHeight, 1.0), 1.0)) - WorldNormal() * _OutlineWidth / 100.0;
    vec3 sight = swollen - _CameraPosition;
    gl_Position = _ViewProjection * vec4(swollen + sight * (kAboveFloor - swollen.y) / sight.y, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Fade;
out vec4 result;

void main() {
    result = vec4(mix(_Color.rgb, vec3(1.0), _Fade * _Fade), 1.0);
}
#endif
