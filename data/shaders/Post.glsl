// Carries the scene to the screen. GRADED adds contrast, saturation and a vignette; DEPTH_OF_FIELD blurs what is out of focus.
#ifdef VERTEX
#include "vertex.glsl"
out vec2 vUv;

void main() {
    vUv = aUv0.xy;
    gl_Position = vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _SceneColor;
uniform sampler2D _SceneDepth;
uniform vec4 _TargetSize;
uniform vec2 _ClipPlanes;
uniform float _Contrast;
uniform float _Saturation;
uniform float _Vignette;
uniform float _FocusDistance;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec3 color = texture(_SceneColor, vUv).rgb;
#ifdef DEPTH_OF_FIELD
    float metres = _ClipPlanes.x * _ClipPlanes.y / mix(_ClipPlanes.y, _ClipPlanes.x, texture(_SceneDepth, vUv).r);
    vec2 a = vec2(2.2, 0.9) * clamp(abs(1.0 - _FocusDistance / metres) * 1.5 - 0.3, 0.0, 1.0);
    vec2 b = vec2(-a.y, a.x) * _TargetSize.zw;
    a *= _TargetSize.zw;
    color = 0.2 * (color + texture(_SceneColor, vUv + a).rgb + texture(_SceneColor, vUv - a).rgb +
                   texture(_SceneColor, vUv + b).rgb + texture(_SceneColor, vUv - b).rgb);
#endif
#ifdef GRADED
    vec2 fromCentre = vUv - 0.5;
    color += (color - dot(color, vec3(0.3, 0.59, 0.11))) * _Saturation;
    color = mix(color, color * color * (3.0 - 2.0 * color), _Contrast);
    color *= 1.0 - dot(fromCentre, fromCentre) * 2.0 * _Vignette;
#endif
    oColor = vec4(color, 1.0);
}
#endif
