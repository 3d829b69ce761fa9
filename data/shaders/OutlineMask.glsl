// The first pass of an outline: marks the stencil where the model is, so that the second draws only round it.
#ifdef VERTEX
#include "vertex.glsl"
void main() { gl_Position = _ViewProjection * WorldPosition(); }
#endif

#ifdef FRAGMENT
out vec4 oColor;
void main() { oColor = vec4(0.0); }
#endif
