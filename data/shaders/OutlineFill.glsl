// An outline in two passes. The first, with no `_OutlineWidth` and no colour written, marks the stencil where the model is; the
// second draws the model swollen along its smoothed normals (`aUv3`), in one colour, outside that mask.
#ifdef VERTEX
#include "vertex.glsl"
uniform vec3 _CameraPosition;
uniform float _OutlineWidth;  // About a pixel a unit at 720 lines.
void main() {
    vec4 world = WorldPosition();
    if (_OutlineWidth > 0.0) {
        vec3 normal = length(aUv3.xyz) > 0.0 ? aUv3.xyz : aNormal;
        vec3 swell = normalize(mat3(ModelMatrix()) * normal);
        float distance = length(world.xyz - _CameraPosition);
        world.xyz += swell * _OutlineWidth * 0.0011 * distance;
    }
    gl_Position = _ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform vec4 _OutlineColor;
out vec4 oColor;
void main() { oColor = _OutlineColor; }
#endif
