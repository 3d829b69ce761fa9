// A shadow without a shadow map: the model flattened along the sunlight onto the ground at its foot, darkening what is there.
#include "atmosphere.glsl"

#ifdef VERTEX
#include "vertex.glsl"
out vec3 vOffset;
void main() {
    vec4 world = WorldPosition();
    float ground = ModelMatrix()[3].y + 0.03;
    vec3 sun = normalize(vec3(_SunDirection.x, max(_SunDirection.y, 0.25), _SunDirection.z));
    world.xyz -= sun * max(world.y - ground, 0.0) / sun.y;
    vOffset = world.xyz - _CameraPosition;
    gl_Position = _ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
in vec3 vOffset;
out vec4 oColor;
void main() {
    // Haze covers a far shadow as it covers what it falls on.
    oColor = vec4(mix(_Color.rgb, vec3(1.0), FogCover(length(vOffset))), 1.0);
}
#endif
