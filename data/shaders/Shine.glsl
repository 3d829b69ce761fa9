// An image on a canvas, with a slanted line of light that `_Position` carries across it from 0 to 1. Needs `AbsoluteUV2`.
#ifdef VERTEX
#include "vertex.glsl"
out vec4 vColor;
out vec4 vUv;

void main() {
    vColor = aColor;
    vUv = vec4(aUv0.xy, aUv2.xy);
    gl_Position = _ViewProjection * WorldPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Position;
uniform vec4 _EffectColor;
in vec4 vColor;
in vec4 vUv;
out vec4 oColor;

void main() {
    oColor = vColor * texture(_MainTex, vUv.xy);
    float away = abs(vUv.z - vUv.w * 0.2 - mix(-0.35, 1.15, _Position));
    oColor.rgb = mix(oColor.rgb, _EffectColor.rgb, _EffectColor.a * (1.0 - smoothstep(0.0, 0.15, away)));
}
#endif
