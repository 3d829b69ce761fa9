// A picture laid from above onto whatever lies inside the decal's box, read back from the depth drawn before it. The box runs
// from -1 to +1; the picture faces +y and fades toward every face. `aUv0` holds its tiling and offset.
#ifdef VERTEX
#include "vertex.glsl"
uniform vec4 _Color;
out vec4 vColor;
flat out vec4 vTiling;
flat out mat4 vWorldToBox;
void main() {
    vColor = aColor * _Color;
    vTiling = aUv0;
    vWorldToBox = inverse(ModelMatrix());
    gl_Position = _ViewProjection * WorldPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _SceneDepth;
uniform mat4 _ClipToWorld;
uniform float _FrontDepth;  // Below it lie first-person models, which the decals leave alone.
uniform vec4 _TargetSize;
in vec4 vColor;
flat in vec4 vTiling;
flat in mat4 vWorldToBox;
out vec4 oColor;
void main() {
    vec2 place = gl_FragCoord.xy * _TargetSize.zw;
    float depth = texture(_SceneDepth, place).r;
    if (depth < _FrontDepth) discard;
    vec4 world = _ClipToWorld * vec4(place * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    vec3 inBox = (vWorldToBox * vec4(world.xyz / world.w, 1.0)).xyz;
    if (any(greaterThan(abs(inBox), vec3(1.0)))) discard;
    vec4 picture = texture(_MainTex, (inBox.xz * 0.5 + 0.5) * vTiling.xy + vTiling.zw);
    float edge = 1.0 - max(abs(inBox.x), abs(inBox.z));
    float strength = picture.a * vColor.a * clamp((1.0 - abs(inBox.y)) * 4.0, 0.0, 1.0) * clamp(edge * 5.0, 0.0, 1.0);
    oColor = vec4(mix(vec3(1.0), picture.rgb * vColor.rgb, strength), 1.0);
}
#endif
