// A round mark on the ground, painted on the surfaces under it: a soft wash that thickens towards a bright rim at `_Radius`
// from `_Position`, all faded by `_Opacity`. Walls and what stands well above or below the centre stay clean.
#ifdef VERTEX
#include "vertex.glsl"
uniform vec4 _Position;
uniform float _Radius;
out vec2 vPlace;
out float vGround;

void main() {
    vec4 world = WorldPosition();
    vPlace = (world.xz - _Position.xz) / max(_Radius, 0.001);
    vec3 normal = normalize(mat3(ModelMatrix()) * aNormal);
    vGround = smoothstep(0.55, 0.85, normal.y) * (1.0 - smoothstep(0.6, 1.2, abs(world.y - _Position.y)));
    gl_Position = _ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Opacity;
in vec2 vPlace;
in float vGround;
out vec4 oColor;

void main() {
    float radius = length(vPlace);
    float blur = fwidth(radius) * 1.5;
    float inside = 1.0 - smoothstep(1.0 - blur, 1.0 + blur, radius);
    float rim = smoothstep(0.9 - blur, 0.97, radius) * inside;
    float wash = 0.06 + 0.22 * radius * radius;
    float strength = max(rim * 0.8, wash * inside) * vGround;
    oColor = vec4(_Color.rgb, _Color.a * strength * clamp(_Opacity, 0.0, 1.0));
}
#endif
