// Shadow casters. What lies between the sun and the map's near plane is flattened onto it, so that it still casts.
#ifdef VERTEX
#include "vertex.glsl"

void main() {
    gl_Position = _ViewProjection * WorldPosition();
    gl_Position.z = max(gl_Position.z, -0.999);
}
#endif

#ifdef FRAGMENT
void main() {}
#endif
