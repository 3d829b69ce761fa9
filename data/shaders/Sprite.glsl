// Particles, lines and trails. `aUv0` holds the place in the sprite (-1 to 1), its shape and how much it adds light.
// The output is premultiplied, so that smoke and fire share one draw.
#include "atmosphere.glsl"

#ifdef VERTEX
#include "vertex.glsl"
uniform vec4 _Color;
out vec4 vColor;
out vec2 vUv;
flat out vec2 vStyle;

void main() {
    vec4 world = WorldPosition();
    vec3 offset = world.xyz - _CameraPosition;
    vColor = aColor * _Color;
    vColor.a *= 1.0 - FogCover(length(offset));
    vUv = aUv0.xy;
    vStyle = aUv0.zw;
    gl_Position = _ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec4 vColor;
in vec2 vUv;
flat in vec2 vStyle;
out vec4 oColor;

// In the order of `SpriteShape`.
float Cover(float shape) {
    vec2 side = abs(vUv);
    float inside = max(1.0 - dot(vUv, vUv), 0.0);
    float lumps = vUv.x * vUv.y * (side.x - side.y) * 1.6 + vUv.x * (vUv.x * vUv.x - 3.0 * vUv.y * vUv.y) * 0.16;
    if (shape < 0.5) return inside * inside;
    if (shape < 1.5) return (inside - 0.22 + lumps) * min(inside * 4.0, 1.7);
    if (shape < 2.5) return inside * 10.0;
    if (shape < 3.5) return 1.0;
    if (shape < 4.5) return inside * (inside * inside * inside + max(1.0 - side.x * side.y * 30.0, 0.0));
    return 1.0 - abs(inside - 0.2) * 5.0;
}

void main() {
    vec4 color = vec4(vColor.rgb, vColor.a * clamp(Cover(vStyle.x), 0.0, 1.0));
#ifdef TEXTURED
    color *= texture(_MainTex, vUv * 0.5 + 0.5);
#endif
    oColor = vec4(color.rgb * color.a, color.a * (1.0 - vStyle.y));
}
#endif
