// A flat stand-in for a far object: one frame of its atlas, or a cross-fade toward the next under "_FrameBlend", cut out by
// alpha, in the same haze as the scene. The coordinates carry the frame's width in the atlas and the share of the next frame.
#include "atmosphere.glsl"

#ifdef VERTEX
#include "vertex.glsl"
uniform vec4 _Color;
out vec4 vUv;
out vec3 vOffset;
void main() {
    vec4 world = WorldPosition();
    vUv = aUv0;
    vOffset = world.xyz - _CameraPosition;
    gl_Position = _ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec4 vUv;
in vec3 vOffset;
out vec4 oColor;
void main() {
    vec4 texel = texture(_MainTex, vUv.xy);
    // The atlas repeats, so that the last frame blends into the first.
    if (vUv.w > 0.0) texel = mix(texel, texture(_MainTex, vUv.xy + vec2(vUv.z, 0.0)), vUv.w);
    texel *= _Color;
    if (texel.a < 0.5) discard;
    float metres = length(vOffset);
    oColor = vec4(mix(texel.rgb / texel.a, Haze(vOffset / metres), FogCover(metres)), 1.0);
}
#endif
