// A picture laid on a surface: `_MainTex` times vertex colour, darkening what lies under it and fading by the third
// texture coordinate, unless `_Unfaded` is 1. White leaves the surface as it is.
#ifdef VERTEX
#include "vertex.glsl"
uniform vec4 _Color;
out vec4 vColor;
out vec3 vUv;

void main() {
    vColor = aColor * _Color;
    vUv = aUv0.xyz;
    gl_Position = _ViewProjection * WorldPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Unfaded;  // 0 or 1: a value rather than a keyword, so that both kinds of decal share one program.
in vec4 vColor;
in vec3 vUv;
out vec4 oColor;

void main() {
    vec4 picture = texture(_MainTex, vUv.xy);
    float strength = picture.a * vColor.a * max(clamp(vUv.z, 0.0, 1.0), _Unfaded);
    oColor = vec4(mix(vec3(1.0), picture.rgb * vColor.rgb, strength), 1.0);
}
#endif
