// A gradient from haze to zenith with the sun and drifting clouds, drawn wherever nothing else was.
#include "atmosphere.glsl"

#ifdef VERTEX
#include "vertex.glsl"
uniform mat4 _ClipToDirection;
out vec3 vDirection;

void main() {
    vDirection = (_ClipToDirection * vec4(aPosition.xy, 1.0, 1.0)).xyz;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec3 _ZenithColor;
uniform float _CloudCover;
uniform sampler2D _Clouds;
in vec3 vDirection;
out vec4 oColor;

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    float low = 1.0 - height;
    low *= low;
    vec3 haze = Haze(direction);
    vec3 color = mix(_ZenithColor, haze, low * low);

    float nearSun = 1.0 - dot(direction, _SunDirection);
    float density = texture(_Clouds, direction.xz / (height + 0.18) * 0.16 + _Time * 0.001).r - 0.75 + _CloudCover * 0.5;
    vec3 cloud = mix(_SunHazeColor * 0.55 + 0.48, haze * 0.93, clamp(density * 4.5 - 0.25, 0.0, 1.0));
    color = mix(color, cloud, clamp(density * 11.0, 0.0, 0.85) * min(height * 6.0, 1.0));

    color += _SunHazeColor * (0.006 / (nearSun + 0.012) + clamp((0.0006 - nearSun) * 8000.0, 0.0, 1.0));
    oColor = vec4(color, 1.0);
}
#endif
