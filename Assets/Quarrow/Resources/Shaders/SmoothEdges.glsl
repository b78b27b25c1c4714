// Copies a picture and softens the steps of its edges by blurring along them. Unless "_KeepsAlpha" is 1, the picture's
// alpha is the share of each pixel that was blended in: that has smooth edges already, and stays sharp.

#ifdef VERTEX
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _Picture;
uniform vec2 _PixelSize;
uniform float _KeepsAlpha;

out vec4 result;

const float kReachInPixels = 0.8;
const float kFaintestEdge = 0.05;

vec4 At(vec2 pixels) {
    return textureLod(_Picture, (gl_FragCoord.xy + pixels) * _PixelSize, 0.0);
}

void main() {
    // Pixels are shaded four at a time. Each looks at its outer corner, so that together they see sixteen.
    vec4 corner = At(mod(gl_FragCoord.xy, 2.0) - 1.0);
    float light = dot(corner, vec4(0.35, 0.5, 0.15, _KeepsAlpha));
    vec2 along = vec2(-dFdy(light), dFdx(light));
    along *= kReachInPixels * max(1.0 - corner.a, _KeepsAlpha) / (length(along) + kFaintestEdge);
    result = (At(along) + At(-along)) * 0.5;
    result.a = max(result.a, 1.0 - _KeepsAlpha);
}
#endif
