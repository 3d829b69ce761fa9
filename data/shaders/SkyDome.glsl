// A map's sky, on a dome around the camera. Its texture holds the clouds, which flow as the mesh says.
#include "atmosphere.glsl"

#ifdef VERTEX
#include "vertex.glsl"
out vec3 vDirection;
out vec2 vFlow;

void main() {
    mat3 turn = mat3(ModelMatrix());
    vDirection = turn * aPosition;
    vFlow = (turn * (aTangent.xyz * aUv1.x + cross(aNormal, aTangent.xyz) * aUv1.y)).xz;
    gl_Position = _ViewProjection * vec4(vDirection, 0.0);
    gl_Position.z = gl_Position.w * 0.9999995;
}
#endif

#ifdef FRAGMENT
#include "sky_color.glsl"
uniform sampler2D _MainTex;
uniform vec4 _SkyDomeParams;  // The horizon's height; the fog's bottom line, spread and power.
uniform float _FlowSpeed;
uniform float _Exposure;
in vec3 vDirection;
in vec2 vFlow;
out vec4 oColor;

void main() {
    vec3 direction = normalize(vDirection);
    direction.y -= _SkyDomeParams.x;
    vec2 place = CloudPlace(direction);
#ifdef _FLOWSKY_ON
    // Two layers take turns to fade and start again, so that the flow never stretches the picture.
    float phase = fract(_Time * _FlowSpeed * 0.03);
    float noise = mix(texture(_MainTex, place - vFlow * phase).r, texture(_MainTex, place - vFlow * fract(phase + 0.5)).r,
                      abs(phase * 2.0 - 1.0));
#else
    float noise = texture(_MainTex, place).r;
#endif
    vec3 color = SkyColor(direction, noise) * _Exposure;
#ifdef _FAKEFOG_ON
    float fog = clamp(1.0 - (direction.y - _SkyDomeParams.y) / _SkyDomeParams.z, 1e-4, 1.0);
    color = mix(color, Haze(direction), pow(fog, _SkyDomeParams.w));
#endif
    oColor = vec4(color, 1.0);
}
#endif
