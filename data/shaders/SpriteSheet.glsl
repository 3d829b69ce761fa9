// The part of an image on a canvas that `_MainTex_ST` picks: a scale in xy, and an offset from the lower left in zw.
#ifdef VERTEX
#include "vertex.glsl"
uniform vec4 _MainTex_ST;
out vec4 vColor;
out vec2 vUv;

void main() {
    vColor = aColor;
    vUv = aUv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = _ViewProjection * WorldPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = vColor * texture(_MainTex, vUv);
}
#endif
