// A gradient from haze to zenith with the sun and drifting clouds, drawn wherever nothing else was.
#include "atmosphere.glsl"

#ifdef VERTEX
#include "vertex.glsl"
uniform mat4 _ClipToDirection;
out vec3 vDirection;

void main() {
    vDirection = (_ClipToDirection * vec4(aPosition.xy, 1.0, 1.0)).xyz;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
#include "sky_color.glsl"
uniform sampler2D _Clouds;
in vec3 vDirection;
out vec4 oColor;

void main() {
    vec3 direction = normalize(vDirection);
    oColor = vec4(SkyColor(direction, texture(_Clouds, CloudPlace(direction) + _Time * 0.001).r), 1.0);
}
#endif
