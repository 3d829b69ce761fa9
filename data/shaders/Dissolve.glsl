// A plain rectangle on a canvas, of whose small squares the share `_Gone` is left out.
#ifdef VERTEX
#include "vertex.glsl"
out vec4 vColor;

void main() {
    vColor = aColor;
    gl_Position = _ViewProjection * WorldPosition();
}
#endif

#ifdef FRAGMENT
uniform float _Gone;
in vec4 vColor;
out vec4 oColor;

void main() {
    float chance = fract(sin(dot(floor(gl_FragCoord.xy / 8.0), vec2(12.9898, 78.233))) * 43758.5453);
    oColor = vColor;
    oColor.a *= step(_Gone, chance);
}
#endif
