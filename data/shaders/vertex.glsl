// What a mesh gives a vertex stage, and where its vertices are in the world.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv0;
layout(location = 4) in vec4 aUv1;
layout(location = 5) in vec4 aUv2;
layout(location = 6) in vec4 aUv3;
layout(location = 7) in vec4 aTangent;
layout(location = 8) in float aBone;

uniform mat4 _ViewProjection;

#ifdef SKINNED
uniform mat4 _Bones[40];
mat4 ModelMatrix() { return _Bones[int(aBone)]; }
#else
uniform mat4 _Model;
mat4 ModelMatrix() { return _Model; }
#endif

vec4 WorldPosition() { return ModelMatrix() * vec4(aPosition, 1.0); }
