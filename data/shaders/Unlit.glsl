// Vertex colours times `_Color` times `_MainTex`, whatever the light. `_MainTex_ST` picks a part of the image: a scale in xy, and
// an offset from the lower left in zw; with none given, the whole image is drawn. Sprite sheets share the program so.
#ifdef VERTEX
#include "vertex.glsl"
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
out vec4 vColor;
out vec2 vUv;

void main() {
    vColor = aColor * _Color;
    vUv = _MainTex_ST.xy == vec2(0.0) ? aUv0.xy : aUv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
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
