// A soft round spot of `_Color` on a plane one metre across.
#ifdef VERTEX
#include "vertex.glsl"
out vec2 vPlace;

void main() {
    vPlace = aPosition.xz * 2.0;
    gl_Position = _ViewProjection * WorldPosition();
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
in vec2 vPlace;
out vec4 oColor;

void main() { oColor = vec4(_Color.rgb, _Color.a * clamp(1.4 - 1.4 * dot(vPlace, vPlace), 0.0, 1.0)); }
#endif
