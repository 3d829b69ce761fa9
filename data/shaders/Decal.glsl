// A picture laid on a surface: `_MainTex` times vertex colour, darkening what lies under it and fading by the third
// texture coordinate, unless it is UNFADED. White leaves the surface as it is.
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
in vec4 vColor;
in vec3 vUv;
out vec4 oColor;

void main() {
    vec4 picture = texture(_MainTex, vUv.xy);
#ifdef UNFADED
    float strength = picture.a * vColor.a;
#else
    float strength = picture.a * vColor.a * clamp(vUv.z, 0.0, 1.0);
#endif
    oColor = vec4(mix(vec3(1.0), picture.rgb * vColor.rgb, strength), 1.0);
}
#endif
