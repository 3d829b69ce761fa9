// A flat stand-in for a far object: one frame of its atlas, cut out by alpha, in the same haze as the scene.
#include "atmosphere.glsl"

#ifdef VERTEX
#include "vertex.glsl"
uniform vec4 _Color;
out vec2 vUv;
out vec3 vOffset;
void main() {
    vec4 world = WorldPosition();
    vUv = aUv0.xy;
    vOffset = world.xyz - _CameraPosition;
    gl_Position = _ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 vUv;
in vec3 vOffset;
out vec4 oColor;
void main() {
    vec4 texel = texture(_MainTex, vUv) * _Color;
    if (texel.a < 0.5) discard;
    float metres = length(vOffset);
    oColor = vec4(mix(texel.rgb / texel.a, Haze(vOffset / metres), FogCover(metres)), 1.0);
}
#endif
