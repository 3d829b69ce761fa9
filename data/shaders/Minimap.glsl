// A map's plan on a square image. `_MapTex` shows `_Side` metres about the world's origin, and the image `_CornerSpan / _Tilling`
// metres about `_moveVector + _Correct_Position_Map`, with the heading `_Rotation` at its top. `_CornerSpan` is the distance from
// one of the map's corner objects to the other along an axis.
#ifdef VERTEX
#include "vertex.glsl"
uniform vec4 _moveVector;
uniform vec4 _Correct_Position_Map;
uniform float _Rotation;
uniform float _Tilling;
uniform float _CornerSpan;
uniform float _Side;
out vec4 vColor;
out vec2 vUv;

void main() {
    float heading = radians(_Rotation);
    mat2 toWorld = mat2(cos(heading), -sin(heading), sin(heading), cos(heading));
    vec2 place = _moveVector.xy + _Correct_Position_Map.xy + toWorld * (aUv0.xy - 0.5) * _CornerSpan / _Tilling;
    vUv = place / _Side + 0.5;
    vColor = aColor;
    gl_Position = _ViewProjection * WorldPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MapTex;
uniform vec4 _Outside;
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec4 plan = texture(_MapTex, vUv);
    oColor = vColor * mix(_Outside, vec4(plan.rgb, 0.92), plan.a);
}
#endif
