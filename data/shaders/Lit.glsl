// Models made from recipes: vertex colours over a surface texture, under sun, sky and point lights, in haze. With VERTEX_LIGHT
// the sun, the sky, the darkening at the foot and the haze are worked out at the corners and blended across, which is the
// plainer and much cheaper look of the lowest quality.
#include "atmosphere.glsl"

#ifdef VERTEX
#include "vertex.glsl"
#ifdef FOLIAGE
#include "wind.glsl"
#endif
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform mat4 _ShadowMatrix;
uniform vec4 _Shadow;  // A texel in metres and in map units, and 1 over the reach squared.

out vec4 vColor;
out vec3 vNormal;
out vec3 vOffset;
out vec3 vShadow;
out vec2 vUv;
flat out vec4 vFinish;  // Gloss, glow, tint, surface.
#ifdef VERTEX_LIGHT
uniform vec2 _Contact;
out vec3 vAmbient;  // Sky and ground light, less the darkening at the foot; with no shadows, the sun's light as well.
#if defined(SHADOWS)
out vec3 vSun;  // The sun's light as it falls on the face, before its shadow.
#endif
out vec4 vAir;  // The haze's colour, and how much of it covers the point.
#endif

void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(aPosition, 1.0);
#ifdef FOLIAGE
    world.xyz += Sway(world.xyz, max(world.y - model[3].y, 0.0), aUv0.w);
#endif
    vNormal = normalize(mat3(model) * aNormal);
    vColor = aColor * _Color * mix(vec4(1.0), _TintColor, aUv1.z);
    vOffset = world.xyz - _CameraPosition;
    vShadow = (_ShadowMatrix * vec4(world.xyz + vNormal * _Shadow.x * 1.4, 1.0)).xyz;
    vUv = aUv0.xy;
    vFinish = vec4(aUv1.xyz, aUv0.z);
#ifdef VERTEX_LIGHT
    float foot = clamp(1.0 - (world.y - _Contact.x) * 0.8, 0.0, 1.0);
    float open = 1.0 - foot * foot * _Contact.y * (1.0 - max(vNormal.y, 0.0));
    float sunward = 1.0 + 0.22 * dot(vNormal.xz, _SunDirection.xz);
    vAmbient = mix(_GroundLight, _SkyLight, vNormal.y * 0.5 + 0.5) * (sunward * open);
    vec3 sunLight = _SunLight * (clamp(dot(vNormal, _SunDirection) * 1.25, 0.0, 1.0) * open);
#if defined(SHADOWS)
    vSun = sunLight;
#else
    // Nothing shades the sun's light, so it travels with the rest: each value carried across a face costs every pixel.
    vAmbient += sunLight;
#endif
    float metres = length(vOffset);
    vAir = vec4(Haze(vOffset / max(metres, 1e-4)), FogCover(metres));
#endif
    gl_Position = _ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2DArray _Surfaces;
uniform sampler2D _MainTex;
uniform sampler2DShadow _ShadowMap;
uniform vec4 _Shadow;
uniform vec2 _Contact;  // The ground's height, and how much what stands on it darkens at the foot.
uniform vec3 _EmissionColor;
uniform vec4 _FresnelColor;
uniform float _MainTexScale;
uniform vec4 _MainTexOffset;  // In texture lengths, in xy: a track's tread runs with it.
#ifdef IRIDESCENT
uniform sampler2D _Gradient;  // Colour along the strip by the angle of view, smoothness in alpha.
#endif
uniform mat4 _LightPositions;  // A column a light: place, and 1 over the range squared.
uniform mat4 _LightColors;
uniform float _BuffOFF;  // 0 to 1.

in vec4 vColor;
in vec3 vNormal;
in vec3 vOffset;
in vec3 vShadow;
in vec2 vUv;
flat in vec4 vFinish;
#ifdef VERTEX_LIGHT
in vec3 vAmbient;
#if defined(SHADOWS)
in vec3 vSun;
#endif
in vec4 vAir;
#endif
out vec4 oColor;

float Sunlit(float metresSquared) {
#ifdef SHADOWS
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.4, 0.0) * _Shadow.y;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(_ShadowMap, vShadow + a) + texture(_ShadowMap, vShadow - a) +
                        texture(_ShadowMap, vShadow + b) + texture(_ShadowMap, vShadow - b));
#else
    float lit = texture(_ShadowMap, vShadow);
#endif
    return max(lit, min(metresSquared * _Shadow.z * 3.0 - 2.0, 1.0));
#else
    return 1.0;
#endif
}

vec3 PointLight(vec4 place, vec4 color, vec3 normal) {
    vec3 toLight = place.xyz - _CameraPosition - vOffset;
    float squared = dot(toLight, toLight) + 1e-4;
    float falloff = max(1.0 - squared * place.w, 0.0);
    return color.rgb * (falloff * falloff * max(dot(normal, toLight) * inversesqrt(squared) * 0.85 + 0.15, 0.0));
}

void main() {
    vec3 albedo = vColor.rgb * texture(_Surfaces, vec3(vUv, vFinish.w)).rgb * 2.0;
#ifdef PAINTED
    albedo = mix(albedo, texture(_MainTex, vUv * _MainTexScale + _MainTexOffset.xy).rgb, vFinish.z);
#endif
    float metresSquared = dot(vOffset, vOffset);
    float perMetre = inversesqrt(metresSquared);
    vec3 view = vOffset * perMetre;
#ifdef IRIDESCENT
    // The paint shifts along its gradient as the surface turns away from the eye.
    vec4 shift = texture(_Gradient, vec2(clamp(1.0 + dot(view, vNormal), 0.0, 1.0), 0.5));
    albedo = mix(albedo, shift.rgb * (0.55 + 0.6 * shift.a), vFinish.z * 0.8);
#endif

#ifdef VERTEX_LIGHT
#if defined(SHADOWS)
    float sun = Sunlit(metresSquared);
    vec3 light = vAmbient + vSun * sun;
#else
    float sun = 1.0;
    vec3 light = vAmbient;
#endif
#else
    float sun = clamp(dot(vNormal, _SunDirection) * 1.25, 0.0, 1.0) * Sunlit(metresSquared);
    float foot = clamp(1.0 - (vOffset.y + _CameraPosition.y - _Contact.x) * 0.8, 0.0, 1.0);
    float open = 1.0 - foot * foot * _Contact.y * (1.0 - max(vNormal.y, 0.0));
    // The sky is brighter on the sun's side, which keeps shaded walls apart from each other.
    float sunward = 1.0 + 0.22 * dot(vNormal.xz, _SunDirection.xz);
    vec3 light = (mix(_GroundLight, _SkyLight, vNormal.y * 0.5 + 0.5) * sunward + _SunLight * sun) * open;
#endif
#ifdef POINT_LIGHTS
    light += PointLight(_LightPositions[0], _LightColors[0], vNormal) + PointLight(_LightPositions[1], _LightColors[1], vNormal) +
             PointLight(_LightPositions[2], _LightColors[2], vNormal) + PointLight(_LightPositions[3], _LightColors[3], vNormal);
#endif
    vec3 color = albedo * albedo * light;
#ifdef HIGHLIGHTS
    float glint = max(dot(reflect(view, vNormal), _SunDirection), 0.0);
    glint *= glint;
    glint *= glint;
    float rim = clamp(1.0 + dot(view, vNormal), 0.0, 1.0);
    color += vFinish.x * (_SunLight * (glint * glint * sun * 0.3) + _SkyLight * (0.02 + rim * rim * rim * 0.3));
#endif
    // A shoulder keeps bright paint from clipping, and the root stands in for the display's gamma.
    color = sqrt(color * inversesqrt(1.0 + 0.55 * color * color));
    color = mix(color, albedo, vFinish.y) + _EmissionColor;
#ifdef SKINNED
    // The glow of a soldier that cannot be hurt yet, as strong as `_BuffOFF`: a value, so that glowing needs no program of its own.
    float edge = clamp(1.0 + dot(view, normalize(vNormal)), 0.0, 1.0);
    color = mix(color, _FresnelColor.rgb, edge * edge * 0.7 * _BuffOFF);
#endif
#ifdef VERTEX_LIGHT
    oColor = vec4(mix(color, vAir.rgb, vAir.a), vColor.a);
#else
    oColor = vec4(mix(color, Haze(view), FogCover(metresSquared * perMetre)), vColor.a);
#endif
}
#endif
