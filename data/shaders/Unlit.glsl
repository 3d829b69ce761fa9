// Vertex colours times `_Color` times `_MainTex`, whatever the light.
#ifdef VERTEX
#include "vertex.glsl"
uniform vec4 _Color;
out vec4 vColor;
out vec2 vUv;

void main() {
    vColor = aColor * _Color;
    vUv = aUv0.xy;
    gl_Position = _ViewProjection * WorldPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;

void main() { oColor = vColor * texture(_MainTex, vUv); }
#endif
