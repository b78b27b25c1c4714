// A line round a figure. It is as wide as its colour is bright: a black one is the thin edge that the body draws itself.

#ifdef VERTEX
#include "Ball.glsl"

layout(location = 9) in vec4 _ColorOutline;

out vec3 nearest;
flat out vec4 paint;

const float kWidth = 0.085;

void main() {
    float brightness = max(_ColorOutline.r, max(_ColorOutline.g, _ColorOutline.b));
    BallQuad quad = TraceBall(kWidth * brightness);
    nearest = quad.nearest;
    paint = _ColorOutline;
    gl_Position = brightness > 0.0 ? _ViewProjection * vec4(quad.corner, 1.0) : vec4(0.0, 0.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 nearest;
flat in vec4 paint;
out vec4 result;

void main() {
    float radius = length(nearest);
    result = vec4(paint.rgb, paint.a * clamp((1.0 - radius) / fwidth(radius) + 0.5, 0.0, 1.0));
}
#endif
