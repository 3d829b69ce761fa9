// The sky's colours, for the plain sky and for a map's dome.
uniform vec3 _ZenithColor;
uniform float _CloudCover;

// Where a direction meets the layer of clouds.
vec2 CloudPlace(vec3 direction) { return direction.xz / (max(direction.y, 0.0) + 0.18) * 0.16; }

// A gradient from haze to zenith with the sun, and clouds where `noise` is high.
vec3 SkyColor(vec3 direction, float noise) {
    float height = max(direction.y, 0.0);
    float low = 1.0 - height;
    low *= low;
    vec3 haze = Haze(direction);
    vec3 color = mix(_ZenithColor, haze, low * low);

    float density = noise - 0.75 + _CloudCover * 0.5;
    vec3 cloud = mix(_SunHazeColor * 0.55 + 0.48, haze * 0.93, clamp(density * 4.5 - 0.25, 0.0, 1.0));
    color = mix(color, cloud, clamp(density * 11.0, 0.0, 0.85) * min(height * 6.0, 1.0));

    float nearSun = 1.0 - dot(direction, _SunDirection);
    return color + _SunHazeColor * (0.006 / (nearSun + 0.012) + clamp((0.0006 - nearSun) * 8000.0, 0.0, 1.0));
}
