// A dashed ring on the ground, which fills clockwise as `_Progress` goes from 0 to 1.
#ifdef VERTEX
#include "vertex.glsl"
uniform float _Radius;
out vec2 vPlace;

void main() {
    vPlace = aPosition.xz / _Radius;
    gl_Position = _ViewProjection * WorldPosition();
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Progress;
in vec2 vPlace;
out vec4 oColor;

void main() {
    float radius = length(vPlace);
    float blur = fwidth(radius);
    float turn = fract(atan(vPlace.x, vPlace.y) / 6.2831853);
    float filled = turn < _Progress ? 1.0 : 0.0;
    float dash = max(filled, step(fract(turn * 36.0), 0.75));
    float width = mix(0.03, 0.07, filled);
    float band = smoothstep(-blur, blur, radius - 1.0 + width);
    float inside = smoothstep(-blur, blur, 1.0 - radius);
    float wash = mix(0.1, 0.35, filled) * radius * radius * radius;
    oColor = vec4(_Color.rgb, _Color.a * inside * max(band * dash, wash));
}
#endif
