// Carries the scene to the screen. SMOOTH_EDGES blends across the edges that the scene's single sample left stepped; GRADED adds
// contrast, saturation and a vignette; DEPTH_OF_FIELD blurs what is out of focus.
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
uniform vec4 _SceneTexel;
uniform vec2 _ClipPlanes;
uniform float _Contrast;
uniform float _Saturation;
uniform float _Vignette;
uniform float _FocusDistance;
in vec2 vUv;
out vec4 oColor;

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

#ifdef SMOOTH_EDGES
// Finds the edge's direction from the brightness of the four diagonal neighbours and averages along it, unless that would bring in
// a colour from beyond the edge's own range.
vec3 Smoothed(vec3 middle) {
    vec2 texel = _SceneTexel.zw;
    float northWest = Brightness(texture(_SceneColor, vUv + vec2(-1.0, 1.0) * texel).rgb);
    float northEast = Brightness(texture(_SceneColor, vUv + vec2(1.0, 1.0) * texel).rgb);
    float southWest = Brightness(texture(_SceneColor, vUv + vec2(-1.0, -1.0) * texel).rgb);
    float southEast = Brightness(texture(_SceneColor, vUv + vec2(1.0, -1.0) * texel).rgb);
    float centre = Brightness(middle);
    float darkest = min(centre, min(min(northWest, northEast), min(southWest, southEast)));
    float brightest = max(centre, max(max(northWest, northEast), max(southWest, southEast)));
    if (brightest - darkest < max(0.04, brightest * 0.12)) return middle;
    vec2 along = vec2(northWest + northEast - southWest - southEast, northWest + southWest - northEast - southEast);
    float damping = max((northWest + northEast + southWest + southEast) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -8.0, 8.0) * texel;
    vec3 near = 0.5 * (texture(_SceneColor, vUv - along / 6.0).rgb + texture(_SceneColor, vUv + along / 6.0).rgb);
    vec3 wide = 0.5 * near + 0.25 * (texture(_SceneColor, vUv - along * 0.5).rgb + texture(_SceneColor, vUv + along * 0.5).rgb);
    float wideBrightness = Brightness(wide);
    return wideBrightness < darkest || wideBrightness > brightest ? near : wide;
}
#endif

void main() {
    vec3 color = texture(_SceneColor, vUv).rgb;
#ifdef SMOOTH_EDGES
    color = Smoothed(color);
#endif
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
    color += (color - Brightness(color)) * _Saturation;
    color = mix(color, color * color * (3.0 - 2.0 * color), _Contrast);
    color *= 1.0 - dot(fromCentre, fromCentre) * 2.0 * _Vignette;
#endif
    oColor = vec4(color, 1.0);
}
#endif
